/*
 * Keeps one scale tween at a time, running between the rest scale and a share of it, and resets
 * the scale directly when disabled.
 */
#include "ui/widgets/press_scale.h"

const ClassTable& PressScale::Class() const {
  static const ClassTable table = Describe<PressScale>("PressScale", Component::Class());
  return table;
}

void PressScale::Awake() {
  if (!target) target = GetTransform();
  restScale = target->LocalScale();
}

void PressScale::OnEnable() {
  TouchUIItem* item = Item();
  if (!item) return;
  item->OnDown.Add(*this, [this] { ScaleTo(pressedScale, 0.07f, Ease::OutCubic); });
  item->OnUp.Add(*this, [this] { ScaleTo(1, 0.22f, Ease::OutBack); });
}

void PressScale::OnDisable() {
  UIItemControl::OnDisable();
  scaling.Kill();
  if (target) target->SetLocalScale(restScale);
}

void PressScale::ScaleTo(float factor, float seconds, Ease ease) {
  scaling.Kill();
  scaling = tween::Scale(*target, restScale * factor, seconds).SetEase(ease);
  // The collider shrinks with its own object, so only then must it be enlarged in turn.
  if (target == &uiItem->GetTransform()) scaling.OnUpdate([this] { KeepTouchArea(); });
}

void PressScale::KeepTouchArea() {
  // At 0.92 of a rest scale of 1 the factor is about 1.087; a scale of 0 would divide by zero.
  if (target->LocalScale().x != 0) uiItem->SetColliderSize(restScale.x / target->LocalScale().x);
}
