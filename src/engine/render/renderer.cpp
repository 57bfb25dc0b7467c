/*
 * Gives renderers their shared class table and carries their local bounds into the world with the
 * object's matrix.
 */
#include "engine/render/renderer.h"

#include "engine/objects/describe.h"
#include "engine/objects/transform.h"

namespace engine {

const ClassTable& Renderer::Class() const {
  static const ClassTable table =
      Describe<Renderer>("Renderer", Component::Class()).Property("color", &Renderer::GetColor);
  return table;
}

Rect Renderer::Bounds() const { return LocalBounds().Transformed(GetTransform().Matrix()); }

}  // namespace engine
