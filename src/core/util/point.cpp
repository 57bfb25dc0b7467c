/*
 * Works out distances and directions between grid cells, and reports a null in a comparison.
 */
#include "core/util/point.h"

#include <cmath>

#include "engine/prelude.h"
#include "platform/diagnostics/debugger.h"

Point::Point(int x, int y, int min, int max) : x(std::clamp(x, min, max)), y(std::clamp(y, min, max)) {}

bool Point::Equals(const Point* other) const {
  return Debugger::Assert(other != nullptr, "The other point is null") && *this == *other;
}

float Point::DistanceTo(Point other) const {
  return std::hypot(static_cast<float>(x - other.x), static_cast<float>(y - other.y));
}

// The place of a step in the table is the value of its direction, so both orders must agree. From
// (3,2), the point (8,1) differs by (5,-1), which is clamped to (1,-1), at index 1: NE. Equal
// points give (0,0), which is not in the table, hence None.
Point::CardinalDirection Point::DirectionTo(Point other) const {
  static constexpr std::array<Point, 8> kSteps{
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
  const auto step = std::ranges::find(kSteps, Point(x - other.x, y - other.y, -1, 1));
  return step == kSteps.end() ? CardinalDirection::None
                              : static_cast<CardinalDirection>(step - kSteps.begin());
}

std::string ToText(Point point) { return fmt::format("[{0},{1}]", point.x, point.y); }
