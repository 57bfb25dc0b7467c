#pragma once

#include "engine/base/event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/pointer.h"

namespace engine::canvas {

// Lets a drag or the wheel move a content rectangle behind this object's own. The object needs a
// RectTransform and a collider, and usually a ClipRect.
class ScrollRect : public Component, public DragHandler {
 public:
  enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

  const ClassTable& Class() const override;

  // From (0, 0), which shows the content's lower left corner, to (1, 1).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);

  void OnInitializePotentialDrag(const PointerEvent&) override { velocity = Vec2(0); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  void OnWheel(float notches) override;

  // With the normalized position, whenever the content has moved, whoever moved it.
  Event<Vec2> onValueChanged;

  // A child of this object.
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::ELASTIC;
  bool inertia = true;
  // How far a notch of the wheel moves the content.
  float scrollSensitivity = 2;

 protected:
  void OnDisable() override;

 private:
  void Update() override;
  void Coast(float deltaTime);

  Vec2 Position() const;
  void MoveTo(Vec2 position);
  // The positions at which the content covers the window. A smaller one rests at the upper left.
  Rect Limits() const;
  Vec2 LocalPoint(Vec2 screenPoint) const;

  bool isDragging = false;
  Vec2 grabOffset{0}, velocity{0}, lastPosition{0};
};

}  // namespace engine::canvas
