#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

// An orthographic view. A camera shows its object's parent and all below that (a screen and its child
// "cam"), short of any part that has a camera of its own. The main camera shows whatever has no other.
// Higher depths are drawn later and hit first; cameras of one depth share one order by z.
class Camera final : public Component {
 public:
  const ClassTable& Class() const override;

  // The camera on an active root object, or null.
  static Camera* Main();
  // The camera that shows the object, or null.
  static Camera* Showing(const Object& object);
  // The camera on a direct child of the object, enabled or not.
  static Camera* Of(const Object& stage);

  // Half the height of the view. Until it is set it follows the window, as Screen::ViewSize says.
  float OrthographicSize() const;
  void SetOrthographicSize(std::optional<float> size) { orthographicSize = size; }
  Vec2 ViewSize() const;
  // The rectangle of the world that is in view.
  Rect Extents() const;

  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;

  float depth = 0;

 private:
  void Awake() override;

  std::optional<float> orthographicSize;
};

}  // namespace engine
