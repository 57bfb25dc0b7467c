#pragma once

#include "engine/prelude.h"

// One third of the score bar: a fill that grows to the right from its object's origin.
class ScoreSegment final : public Component {
 public:
  const ClassTable& Class() const override;

  // How much of it is still empty: 1 is all, 0 nothing.
  float Offset() const { return offset; }
  void SetOffset(float value);

  // Set on the scene. The fill is never narrower than its two round ends.
  Ref<Sprite> fill;
  float length = 1;

 private:
  float offset = 1;
};
