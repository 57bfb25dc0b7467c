#pragma once

#include "engine/prelude.h"

// Slides a button up from below into the place where it woke.
class ButtonShowupAnimation final : public Component {
 public:
  const ClassTable& Class() const override;

  void Show(bool isShow);
  void AnimationShowup();

  float delay = 0;

 private:
  void Awake() override { RememberPlace(); }
  void RememberPlace();

  std::optional<Vec3> originalPos;
};
