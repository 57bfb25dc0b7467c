#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

// Cuts everything on and below its object to a rectangle, for drawing and for taps alike.
class ClipRect final : public Component {
 public:
  explicit ClipRect(Rect area = {}) : area(area) {}
  const ClassTable& Class() const override;

  Rect WorldArea() const;

  // In the object's space.
  Rect area;
};

}  // namespace engine
