/*
 * Turns pointer events on a promotion's frame into a press animation and, for a finished tap, a
 * click handed to the manager. Update also reports the promotion as seen once CanImpress allows
 * it, and follows the pointer during a press. The rolling and lineup frames differ in how they
 * take their size and in what counts as seen. A manager must exist when a frame is pressed, since
 * Manager() dereferences it.
 */
#include "monetisation/crosspromotion/cross_promotion_frame.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "monetisation/crosspromotion/cross_promotion.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"

namespace {

constexpr float kElasticAmplitude = 1.2f, kElasticPeriod = 0.15f;

CrossPromotionManager& Manager() { return *Ref(CrossPromotionManager::Instance()); }

}  // namespace

const ClassTable& CrossPromotionFrame::Class() const {
  static const ClassTable table = Describe<CrossPromotionFrame>("CrossPromotionFrame", Component::Class());
  return table;
}

void CrossPromotionFrame::SetCurCP(CrossPromotion* promotion) { _curCP = promotion; }

BoxCollider& CrossPromotionFrame::Collider() const { return GetObject().GetOrAdd<BoxCollider>(); }

void CrossPromotionFrame::Awake() { Collider().center = {0, 0, -2}; }

void CrossPromotionFrame::OnEnable() {
  isPress = isMouseover = false;
  Log::Info("CrossPromotionFrame.OnEnable {}", GetObject().Name());
}

void CrossPromotionFrame::Update() {
  if (_curCP && !_curCP->IsImpressed() && CanImpress()) _curCP->Impress();
  if (isPress) FollowPointer();
}

void CrossPromotionFrame::FollowPointer() {
  // A moving strip means that the player is scrolling, not tapping.
  if (Manager().scrollMoving) return RevokeClick();
  const bool isOver = BoxCollider::At(engine::Input::MousePosition()) == &Collider();
  if (std::exchange(isMouseover, isOver) != isOver) ShowPress(isOver);
}

void CrossPromotionFrame::OnPointerDown(const engine::PointerEvent&) {
  isPress = isMouseover = true;
  ShowPress(true);
  // A new press within the click delay calls off the click of the one before.
  Manager().StopOnClickCo();
}

void CrossPromotionFrame::OnPointerUp(const engine::PointerEvent&) {
  if (!isPress) return;
  // The pointer may have moved since the last Update; this can still clear isMouseover and so drop
  // the click.
  FollowPointer();
  if (isMouseover && _curCP) Manager().StartOnClickCo(*_curCP);
  // Ends the press alone; the click just started goes on in the manager.
  RevokeClick();
}

void CrossPromotionFrame::RevokeClick() {
  isPress = isMouseover = false;
  ShowPress(false);
}

void CrossPromotionFrame::ShowPress(bool isDown) {
  const Vec3 target = isDown ? onDownScale : onUpScale;
  if (tweenDuration <= 0) return GetTransform().SetLocalScale(target);
  // The earlier tween is brought to its end first, so that two do not pull at one scale.
  Tweens::Complete(GetObject().Name());
  if (isDown) GetTransform().SetLocalScale(onUpScale);
  tween::Scale(GetTransform(), target, tweenDuration)
      .SetEase(Ease::OutElastic, kElasticAmplitude, kElasticPeriod)
      .SetId(GetObject().Name());
}

const ClassTable& CP_FrameRolling::Class() const {
  static const ClassTable table = Describe<CP_FrameRolling>("CP_FrameRolling", CrossPromotionFrame::Class());
  return table;
}

void CP_FrameRolling::SetLocalScale(Vec3 scale) {
  GetTransform().SetLocalScale(scale);
  // A scale of 2 gives a collider of 2.2 and, below, a pressed scale of 1.8.
  Collider().size = scale * kTapMargin;
  onUpScale = scale;
  onDownScale = scale * kPressedScale;
}

const ClassTable& CP_FrameLineup::Class() const {
  static const ClassTable table = Describe<CP_FrameLineup>("CP_FrameLineup", CrossPromotionFrame::Class());
  return table;
}

void CP_FrameLineup::SetLocalScale(Vec3 scale) {
  rect = Rect::Around(Vec2(0), scale);
  Collider().size = scale * kTapMargin;
}

// A frame cut off by the edge of the view is not yet counted as seen.
bool CP_FrameLineup::CanImpress() const { return IsFullyVisibleFrom(*Manager().cam_lineup); }

int CP_FrameLineup::CornersInView(const Camera& camera) const {
  const Rect area = rect.Transformed(GetTransform().Matrix());
  const std::array<Vec2, 4> corners = {
      area.min, area.max, {area.min.x, area.max.y}, {area.max.x, area.min.y}};
  return static_cast<int>(
      std::ranges::count_if(corners, [&](Vec2 p) { return camera.Extents().Contains(p); }));
}

const ClassTable& CP_LineupStrip::Class() const {
  static const ClassTable table = Describe<CP_LineupStrip>("CP_LineupStrip", Component::Class());
  return table;
}

void CP_LineupStrip::OnDrag(const engine::PointerEvent& event) {
  // The range must not be negative, or the bounds of the clamp would be crossed. With a range of
  // 300, a drag of -50 from -280 stops at -300, and one of 400 stops at 0.
  GetTransform().SetLocalX(std::clamp(GetTransform().LocalPosition().x + event.delta.x, -range, 0.0f));
}
