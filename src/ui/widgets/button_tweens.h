#pragma once

#include "ui/input/touch_ui_item.h"

// Scales a touch item elastically when it is pressed, and back.
class ButtonTween final : public UIItemControl {
 public:
  const ClassTable& Class() const override;

  void ButtonDown();
  void ButtonUp() { ScaleTo(onUpScale); }
  void TweenButton();
  void OnCompleteTween() { internalTweenInProgress = false; }

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
  // Takes effect at the next enable.
  void InternalSetUseOnReleaseInsteadOfOnUp(bool value) { useOnReleaseInsteadOfOnUp = value; }

  Vec3 onDownScale{0.9f};
  // 0 or less: at once.
  float tweenDuration = 1.3f;

 private:
  void Awake() override { onUpScale = GetTransform().LocalScale(); }
  void OnEnable() override;
  void ScaleTo(Vec3 scale);

  Vec3 onUpScale{1};
  Vec3 tweenTargetScale{1};
  bool useOnReleaseInsteadOfOnUp = false;
  bool internalTweenInProgress = false;
};

// Sets some transforms to one scale while a touch item is down, and to another afterwards.
class UIButtonUpDown final : public Component {
 public:
  const ClassTable& Class() const override;

  void Down(TouchUIItem&) { ScaleAll(upScale); }
  void Up(TouchUIItem&) { ScaleAll(downScale); }

  std::vector<Ref<Transform>> objects;
  // Named for the size and not for the press: they scale up while the item is down.
  Vec3 upScale{1.1f};
  Vec3 downScale{1};

 private:
  void Awake() override;
  void ScaleAll(Vec3 scale);
};
