/*
 * Computes scroll positions without any state of its own; the caller keeps the velocity between
 * steps.
 */
#include "engine/canvas/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace engine::canvas {

// With range 20 and window 10, position 24 overshoots by 4: pull is 3.8, limit 4, and the result
// about 21.95.
float RubberBand(float position, float range, float visibleLength) {
  constexpr float kMostStretch = 0.4f;
  const float end = std::clamp(position, 0.0f, std::max(range, 0.0f));
  if (position == end || visibleLength <= 0) return end;

  const float overshoot = std::abs(position - end);
  const float pull = overshoot - 0.5f * overshoot / visibleLength;
  if (pull <= 0) return end;
  const float limit = kMostStretch * visibleLength;
  return end + std::copysign(limit * (1 - 1 / (1 + pull / limit)), position - end);
}

// Solves the spring exactly for the step, so long steps stay stable; smoothTime must not be 0.
float SmoothDamp(float position, float target, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / smoothTime;
  const float offset = position - target;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  const float decay = std::exp(-stiffness * deltaTime);
  const float newOffset = (offset + drift) * decay;
  // The offset has reached zero or changed sign, so the motion ends on the target.
  if (newOffset * offset <= 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return target + newOffset;
}

}  // namespace engine::canvas
