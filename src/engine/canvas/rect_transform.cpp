/*
 * Lays out rectangles down the object tree. A size comes from the parent's rectangle, the anchors
 * and sizeDelta; the place is kept in the transform itself, with the anchor point it was measured
 * from. Each setter that alters the layout ends in Refresh, which moves the object, updates its
 * collider and clip area and goes on to the children. Canvas starts this at the root when the view
 * is resized.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/input/box_collider.h"
#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/render/clip_rect.h"
#include "engine/render/screen.h"

namespace engine::canvas {

const ClassTable& RectTransform::Class() const {
  static const ClassTable table = Describe<RectTransform>("RectTransform", Component::Class())
                                      .Property("anchoredPosition", &RectTransform::AnchoredPosition)
                                      .Property("sizeDelta", &RectTransform::SizeDelta);
  return table;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()) - AnchorPoint(); }

void RectTransform::SetAnchoredPosition(Vec2 value) {
  lastAnchorPoint = AnchorPoint();
  GetTransform().SetLocalXY(lastAnchorPoint + value);
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot * size, (1.0f - pivot) * size};
}

Rect RectTransform::WorldRect() const { return LocalRect().Transformed(GetTransform().Matrix()); }

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Transform& transform = GetTransform();
  return {transform.ToWorld({min, 0}), transform.ToWorld({min.x, max.y, 0}), transform.ToWorld({max, 0}),
          transform.ToWorld({max.x, min.y, 0})};
}

// Without a RectTransform right above, the parent counts as an empty rectangle at the origin, so
// the size is sizeDelta alone.
Rect RectTransform::ParentRect() const {
  const Object* parent = GetObject().Parent();
  const RectTransform* above = parent ? parent->Get<RectTransform>() : nullptr;
  return above ? above->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Refresh() {
  // Measures from the old anchor point to keep the offset. If the parent grows from 10 to 20 wide,
  // a right-hand anchor moves from 5 to 10 and an object at 3 goes to 8. AnchoredPosition() would
  // already use the new point.
  SetAnchoredPosition(Vec2(GetTransform().LocalPosition()) - lastAnchorPoint);
  const Rect area = LocalRect();
  if (auto* collider = GetObject().Get<BoxCollider>()) {
    collider->center = {area.Center(), collider->center.z};
    collider->size = {area.Size(), 1};
  }
  if (auto* clip = GetObject().Get<ClipRect>()) clip->area = area;
  for (const Object* child : GetObject().Children()) {
    if (auto* below = child->Get<RectTransform>()) below->Refresh();
  }
}

const ClassTable& Canvas::Class() const {
  static const ClassTable table = Describe<Canvas>("Canvas", Component::Class());
  return table;
}

void Canvas::Awake() {
  Fit();
  Screen::OnResize.Add(*this, &Canvas::Fit);
}

void Canvas::Fit() {
  // Subtracting the converted origin removes the canvas's own position and leaves a size in its
  // units: at scale 0.5, a view 10 wide becomes 20.
  const Vec2 view(GetTransform().ToLocal({Screen::ViewSize(), 0}) - GetTransform().ToLocal(Vec3(0)));
  GetObject().GetOrAdd<RectTransform>().SetSizeDelta(view);
}

}  // namespace engine::canvas
