/*
 * Small value types for positions, sizes and rectangles, with y growing downwards. Their
 * operations change nothing in place but return new values, and can be evaluated at compile time.
 */
#pragma once

namespace runtime {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// Holds its left and top edges but not its right and bottom ones.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Point corner() const { return {x, y}; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  // Moves every edge outwards, so the width and height grow by twice the amount.
  constexpr Rect grown(double by) const {
    return {x - by, y - by, width + 2 * by, height + 2 * by};
  }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  // Rectangles that only share an edge do not overlap: one from 0 to 10 and one from 10 to 20 fail
  // at 10 < 10. One without size still overlaps when it lies strictly inside the other.
  constexpr bool overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
};

}  // namespace runtime
