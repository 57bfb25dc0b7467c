#pragma once

#include "engine/prelude.h"

// A bar whose nine-slice fill grows from the left and keeps its round ends.
class ProgressBar final : public Component {
 public:
  const ClassTable& Class() const override;

  float Fraction() const { return fraction; }
  // Clamped to 0..1.
  void SetFraction(float value);

  Ref<Sprite> fill;
  // Of the full fill, which is centred on the bar.
  Vec2 fullSize{1};

 private:
  float fraction = 0;
};
