#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine::canvas {

// Gives an object a rectangle that hangs on its parent's. Anchors and the pivot are shares of a rectangle,
// from its lower left corner; lengths are in the object's own units. A collider and a clip rectangle on the
// same object follow it.
class RectTransform final : public Component {
 public:
  const ClassTable& Class() const override;

  // Anchors that lie apart stretch the rectangle with its parent's.
  void SetAnchors(Vec2 min, Vec2 max);
  // The point of the rectangle that lies on the object's origin.
  void SetPivot(Vec2 value);
  // The size, beyond the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  // Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const;
  Rect WorldRect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  void Awake() override { Refresh(); }
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Refresh();

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 sizeDelta{1};
  // Where the anchors were when the object was last placed.
  Vec2 lastAnchorPoint{0};
};

// The root of a screen of rectangles: keeps its own as large as the view.
class Canvas final : public Component {
 public:
  const ClassTable& Class() const override;

 private:
  void Awake() override;
  void Fit();
};

}  // namespace engine::canvas
