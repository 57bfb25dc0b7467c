/*
 * Rectangle, Euler angle, matrix and curve calculations, all free of shared state. FromEuler and
 * ToEuler depend on the same order of turns, because ToEuler picks its angles out of the matrix
 * that this order produces.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Color Mix(Color from, Color to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
          glm::mix(from.a, to.a, t)};
}

// The high corner is never let below the low one: 0..1 and 2..3 give 2..2, not 2..1.
Rect Rect::Intersection(const Rect& o) const {
  const Vec2 low = glm::max(min, o.min);
  return {low, glm::max(low, glm::min(max, o.max))};
}

Rect Rect::Transformed(const Mat4& matrix) const {
  const Vec2 half = Size() / 2.0f;
  // Absolute values add up the reach of both half axes whatever way they point: a 4 by 2 rectangle
  // turned by 90 degrees reaches (1, 2), so it becomes 2 by 4.
  const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
  return Around(Vec2(matrix * Vec4(Center(), 0, 1)), reach * 2.0f);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, the turns about y and z are one and the same.
  const bool locked = std::abs(sinX) > 0.99999f;
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  const Vec3 degrees = glm::degrees(Vec3(std::asin(sinX), y, z));
  return {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
}

float NormalizeAngle(float degrees) {
  // Rounding noise just below zero must read as 0, not as a full turn.
  constexpr float kNoise = 1e-3f;
  // fmod keeps the sign, so -450 becomes -90 here and 270 below.
  const float angle = std::fmod(degrees, 360.0f);
  if (angle > 0) return angle;
  return angle < -kNoise ? angle + 360 : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the turn is 340, which becomes -20.
  const float turn = NormalizeAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  // At t = 1 the terms add up to 2 * (to - from), so the curve ends exactly on `to`, barring
  // rounding.
  const Vec3 cubic = 3.0f * (from - to) + after - before;
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace engine
