// Small value types of the UI: rectangles, text alignment, wrapping, directions.
#pragma once
#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace orca {

// Rectangles are the renderer's Rect ({x, y, width, height}). Which way y runs depends on
// where one is used: rect transforms and screen rectangles measure from the bottom-left,
// immediate-mode GUI rectangles from the top-left. A few helpers the UI needs:
inline Rect rectMinMax(vec2 lo, vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
inline vec2 rectSize(const Rect& r) { return {r.width, r.height}; }
inline bool rectEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }
inline Rect rectIntersect(const Rect& a, const Rect& b) {
  vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
  return rectMinMax(lo, glm::max(lo, hi));
}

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
