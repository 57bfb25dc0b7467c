/*
 * Turns the time of a tween into the share of the way it has come. At splits the Ease number into
 * a curve and a side, and EaseIn knows each curve only in its ease-in form. The other two sides
 * are mirrored from that form, so a curve needs just one formula.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Ease lists each curve three times, in this order.
enum class Curve { SINE, QUAD, CUBIC, QUART, EXPO, CIRC, ELASTIC, BACK, BOUNCE };
enum class Side { IN, OUT, BOTH };

float BounceOut(float t) {
  const auto arc = [t](float centre, float height) { return 7.5625f * (t - centre) * (t - centre) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// An amplitude below 1 is raised to 1, since the arcsine of its inverse would not exist. The phase
// makes the sine 1 / amplitude at t = 1, so the curve arrives at 1.
float ElasticIn(float t, float amplitude, float period) {
  amplitude = std::fmax(amplitude, 1);
  const float phase = std::asin(1 / amplitude);
  return amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period + kPi - phase);
}

float EaseIn(Curve curve, float t, float overshoot, float period) {
  switch (curve) {
    case Curve::SINE:
      return 1 - std::cos(t * kPi / 2);
    case Curve::QUAD:
      return t * t;
    case Curve::CUBIC:
      return t * t * t;
    case Curve::QUART:
      return t * t * t * t;
    case Curve::EXPO:
      return std::exp2(10 * (t - 1));
    case Curve::CIRC:
      return 1 - std::sqrt(1 - t * t);
    case Curve::ELASTIC:
      return ElasticIn(t, overshoot, period);
    case Curve::BACK:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::BOUNCE:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Easing::At(float time, float duration) const {
  // Tested before the start, so a duration of 0 gives 1 and is never divided by.
  if (time >= duration) return 1;
  if (time <= 0) return 0;
  const float t = time / duration;
  if (ease == Ease::Linear) return t;

  // InOutQuad is 6: (6 - 1) / 3 = 1 is QUAD, and 5 % 3 = 2 is BOTH.
  const auto curve = static_cast<Curve>((static_cast<int>(ease) - 1) / 3);
  const auto side = static_cast<Side>((static_cast<int>(ease) - 1) % 3);
  const float strength = curve == Curve::BACK && side == Side::BOTH ? overshoot * 1.525f : overshoot;
  const float relativePeriod = period > 0 ? period / duration : side == Side::BOTH ? 0.45f : 0.3f;
  const auto in = [&](float x) { return EaseIn(curve, x, strength, relativePeriod); };

  if (side == Side::IN) return in(t);
  if (side == Side::OUT) return 1 - in(1 - t);
  // InOutQuad at t = 0.75: in(0.5) is 0.25, which gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
