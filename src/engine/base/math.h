#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Mix(Color from, Color to, float t);

// An axis-aligned rectangle, given by its lowest and its highest corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  // Of two rectangles that do not overlap, a rectangle without area.
  Rect Intersection(const Rect& o) const;
  // The smallest rectangle that holds this one after the transformation.
  Rect Transformed(const Mat4& matrix) const;

  bool operator==(const Rect&) const = default;
};

// Euler angles are degrees, applied about z, then x, then y. They read back in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
float NormalizeAngle(float degrees);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// The Catmull-Rom curve between `from` and `to`, steered by their neighbours.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t);

}  // namespace engine
