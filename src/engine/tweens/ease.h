#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// An ease with its parameters: the overshoot of the back eases or the amplitude of the elastic ones, and
// the elastic period in seconds (0 chooses one that suits the duration).
struct Easing {
  static constexpr float kStandardOvershoot = 1.70158f;

  Ease ease = Ease::OutQuad;
  float overshoot = kStandardOvershoot;
  float period = 0;

  // How far the value has come after `time` of `duration`: exactly 0 at the start and 1 at the end.
  float At(float time, float duration) const;
};

}  // namespace engine
