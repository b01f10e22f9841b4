/*
 * Supplies the plain value types in which gauges state their layout, mouse areas and colours.
 * Points and rectangles hold fractional canvas units, while a Size holds whole ones. The
 * arithmetic returns new values and leaves its operands as they were, and nearly all of it can run
 * at compile time.
 */
#pragma once

#include <cstdint>

namespace k40 {

// Canvas units, x to the right and y down. The constructors take any mix of whole and fractional numbers.
struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(auto x_, auto y_) : x(x_), y(y_) {}
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(auto x_, auto y_, auto width_, auto height_) : x(x_), y(y_), width(width_), height(height_) {}
  // The corners are not sorted: if b lies left of or above a, the width or height is negative and
  // Contains is false for every point.
  static constexpr Rect Between(Point a, Point b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }
  static constexpr Rect Around(Point c, double radius) { return {c.x - radius, c.y - radius, 2 * radius, 2 * radius}; }

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Point Corner() const { return {x, y}; }
  constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Rect Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  constexpr Rect Grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  // The right and bottom edges are outside, so boxes that abut never both claim a point: x 0 with
  // width 10 takes 0 but not 10.
  constexpr bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
  bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (xx x + xy y + x0, yx x + yy y + y0).
struct Transform {
  // Positional initialisers go column by column: {0, 1, -1, 0, 0, 0} takes (1, 0) to (0, 1). The
  // defaults leave a point unchanged.
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

  constexpr Point operator()(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
  bool operator==(const Transform&) const = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  // Dimmed (below 1) or brightened; the channels saturate.
  constexpr Color Scaled(double factor) const {
    const auto scale = [factor](std::uint8_t channel) {
      const double value = channel * factor;
      // Clamped before the cast, since converting an out-of-range double is undefined. 200 x 1.5
      // gives 255, 75 x 0.5 truncates to 37, and a non-number gives 0.
      return static_cast<std::uint8_t>(value > 255 ? 255 : value > 0 ? value : 0);
    };
    return {scale(r), scale(g), scale(b), a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace k40
