/*
 * Four pointer events set two flags, and from these the base decides when a subclass shows its
 * held look and when its resting one. UButtonScale answers both calls by tweening the scale of its
 * transform. No event reaches the handlers before Awake has subscribed them.
 */
#include "ui/widgets/u_button.h"

using engine::PointerEvent;

const ClassTable& UButton::Class() const {
  static const ClassTable table = Describe<UButton>("UButton", Component::Class());
  return table;
}

void UButton::Awake() {
  AddEvent(EventType::PointerEnter, std::bind_front(&UButton::OnPointerEnter, this));
  AddEvent(EventType::PointerDown, std::bind_front(&UButton::OnPointerDown, this));
  AddEvent(EventType::PointerUp, std::bind_front(&UButton::OnPointerUp, this));
  AddEvent(EventType::PointerExit, std::bind_front(&UButton::OnPointerExit, this));
  Initialize();
}

void UButton::AddEvent(EventType eventType, std::function<void(const PointerEvent&)> callback) {
  GetObject().GetOrAdd<engine::canvas::EventTrigger>().On(eventType).Add(*this, std::move(callback));
}

void UButton::OnPointerEnter(const PointerEvent&) {
  isIn = true;
  if (isDown) OnHoverOver();
}

void UButton::OnPointerDown(const PointerEvent&) {
  isDown = true;
  OnHoverOver();
}

// Sliding off while held has already called OnHoverOut, so a release outside just clears the flag:
// down, exit, up gives one OnHoverOut, not two.
void UButton::OnPointerUp(const PointerEvent&) {
  isDown = false;
  if (isIn) OnHoverOut();
}

void UButton::OnPointerExit(const PointerEvent&) {
  isIn = false;
  if (isDown) OnHoverOut();
}

const ClassTable& UButtonScale::Class() const {
  static const ClassTable table = Describe<UButtonScale>("UButtonScale", UButton::Class());
  return table;
}

void UButtonScale::ScaleTo(Vec3 scale) {
  // The old tween must go first, or two would write the same scale.
  tweener.Kill();
  if (GetTransform().LocalScale() != scale) tweener = tween::Scale(GetTransform(), scale, tweenDuration);
}

void UButtonScale::OnDisable() {
  // Snaps back instead of tweening, so a button disabled halfway does not keep a size in between.
  tweener.Kill();
  GetTransform().SetLocalScale(orgScale);
}
