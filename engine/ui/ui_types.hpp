// Small value types of the UI: rectangles, text alignment, wrapping, directions.
#pragma once
#include <algorithm>

#include "engine/core/math.hpp"

namespace orca {

// An axis-aligned rectangle. Which way y runs depends on where it is used: rect transforms and
// screen rectangles measure from the bottom-left, immediate-mode GUI rectangles from the top-left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect minMax(vec2 lo, vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

  vec2 min() const { return {x, y}; }
  vec2 max() const { return {x + width, y + height}; }
  vec2 size() const { return {width, height}; }
  vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included on the low side, excluded on the high side, so that two rectangles that
  // share an edge never both contain a point on it.
  bool contains(vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  Rect intersect(const Rect& o) const {
    vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
    return minMax(lo, glm::max(lo, hi));
  }
  bool operator==(const Rect&) const = default;
};

// Where text sits inside its rectangle (fixed numbers: scene files store them).
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// Which way a slider or scroll bar grows.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// Component-wise product: a colour tinted by another.
inline Color tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color withAlpha(Color c, float a) {
  c.a *= a;
  return c;
}

}  // namespace orca
