// A rectangle in pixels or texture space: position of one corner and size.
#pragma once
#include "engine/core/math.hpp"

namespace orca {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  vec2 min() const { return {x, y}; }
  vec2 max() const { return {x + width, y + height}; }
  vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace orca
