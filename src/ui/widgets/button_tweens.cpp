/*
 * Scales objects in answer to touch events in two ways. ButtonTween runs an elastic tween, whose
 * id is its object's name and whose completion clears the in-progress flag; UIButtonUpDown sets
 * the scales directly, without a tween.
 */
#include "ui/widgets/button_tweens.h"

const ClassTable& ButtonTween::Class() const {
  static const ClassTable table = Describe<ButtonTween>("ButtonTween", Component::Class());
  return table;
}

void ButtonTween::OnEnable() {
  if (TouchUIItem* item = Item()) {
    item->OnDown.Add(*this, &ButtonTween::ButtonDown);
    (useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp).Add(*this, &ButtonTween::ButtonUp);
  }
  internalTweenInProgress = false;
  GetTransform().SetLocalScale(onUpScale);
}

void ButtonTween::ButtonDown() {
  GetTransform().SetLocalScale(onUpScale);
  ScaleTo(onDownScale);
}

void ButtonTween::ScaleTo(Vec3 scale) {
  if (tweenDuration <= 0) return GetTransform().SetLocalScale(scale);
  tweenTargetScale = scale;
  // Finishing the old tween can run OnCompleteTween, which clears the flag. The flag is therefore
  // set only after this and after the new tween has started.
  if (internalTweenInProgress) Tweens::Complete(GetObject().Name());
  TweenButton();
  internalTweenInProgress = true;
}

void ButtonTween::TweenButton() {
  if (!uiItem) return;
  tween::Scale(uiItem->GetTransform(), tweenTargetScale, tweenDuration)
      .SetId(GetObject().Name())
      .SetEase(Ease::OutElastic, 1.2f, 0.15f)
      .OnComplete([self = Ref(this)] {
        // The tween may outlast the component, so the callback holds a Ref and tests it first.
        if (self) self->OnCompleteTween();
      });
}

const ClassTable& UIButtonUpDown::Class() const {
  static const ClassTable table = Describe<UIButtonUpDown>("UIButtonUpDown", Component::Class());
  return table;
}

void UIButtonUpDown::Awake() {
  TouchUIItem* item = GetObject().Get<TouchUIItem>();
  if (!item) return;
  item->OnDownUIItem.Add(*this, &UIButtonUpDown::Down);
  item->OnUpUIItem.Add(*this, &UIButtonUpDown::Up);
}

void UIButtonUpDown::ScaleAll(Vec3 scale) {
  for (const Ref<Transform>& transform : objects) {
    if (transform) transform->SetLocalScale(scale);
  }
}
