#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A cell of an integer grid whose y runs from north to south.
struct Point {
  enum class CardinalDirection { None = -1, N, NE, E, SE, S, SW, W, NW };

  static const Point Empty;

  constexpr Point() = default;
  constexpr Point(int x, int y) : x(x), y(y) {}
  // Each coordinate is clamped into min..max.
  Point(int x, int y, int min, int max);

  int X() const { return x; }
  int Y() const { return y; }
  void Set(Point other) { *this = other; }
  void Set(int newX, int newY) { *this = {newX, newY}; }
  void SetFromOffset(Point p1, Point p2) { *this = p1 - p2; }
  void SetFromOffset(Point p1, Point p2, int min, int max) { *this = {p1.x - p2.x, p1.y - p2.y, min, max}; }

  bool operator==(const Point&) const = default;
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  // A missing other point is reported.
  bool Equals(const Point* other) const;

  float DistanceTo(Point other) const;
  // True of the four orthogonal neighbours only.
  bool Adjacent(Point other) const { return DistanceTo(other) == 1; }
  // The direction of this point less the other one.
  CardinalDirection DirectionTo(Point other) const;

  int x = 0;
  int y = 0;
};

inline constexpr Point Point::Empty{};

// As in "[3,4]".
std::string ToText(Point point);

template <>
struct std::hash<Point> {
  size_t operator()(Point point) const { return static_cast<size_t>(point.x ^ point.y); }
};
