#pragma once

#include "ui/input/touch_ui_item.h"

// Squashes a button while it is held and lets it spring back. The touch area keeps its size in the world.
class PressScale final : public UIItemControl {
 public:
  const ClassTable& Class() const override;

  // What is scaled: this component's own object, unless another is set.
  Ref<Transform> target;
  float pressedScale = 0.92f;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ScaleTo(float factor, float seconds, Ease ease);
  void KeepTouchArea();

  Vec3 restScale{1};
  Tween scaling;
};
