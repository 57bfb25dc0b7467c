#pragma once

#include "engine/prelude.h"

// Squashes and stretches its object for as long as it is enabled, to draw the eye.
class PuddingAnimation final : public Component {
 public:
  const ClassTable& Class() const override;

  // Starts the swing of `target` anew, adding the component where there is none.
  static void Do(Object& target);
  void TweenScaleToOriginal();
  void Reset();

  // The scale at the far end of the swing. x is read at the start, y only `yDelay` later.
  Vec2 targetScale{1.02f, 0.97f};
  float duration = 1.2f;
  bool playOnce = false;
  float yDelay = 0.1f;
  Ease ease = Ease::InOutCubic;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine CoSwing();
  Tween Swing(const Tween& half) const;

  Vec3 originalScale{1};
  RoutineHandle swing;
};
