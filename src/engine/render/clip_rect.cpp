/*
 * Holds a rectangle in its object's space and converts it with the transform's current matrix
 * whenever the world area is asked for.
 */
#include "engine/render/clip_rect.h"

#include "engine/objects/describe.h"
#include "engine/objects/transform.h"

namespace engine {

const ClassTable& ClipRect::Class() const {
  static const ClassTable table = Describe<ClipRect>("ClipRect", Component::Class());
  return table;
}

Rect ClipRect::WorldArea() const { return area.Transformed(GetTransform().Matrix()); }

}  // namespace engine
