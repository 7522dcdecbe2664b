// Debug lines in world space (rays, collider outlines), drawn by every camera on top of the
// scene for the frame they were added in (or for `duration` seconds of game time).
#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

class DebugDraw {
 public:
  struct Line {
    vec3 from, to;
    Color color;
    double until;  // game time it lasts to
  };
  static void line(vec3 from, vec3 to, Color color = {}, float duration = 0.0f);
  static void ray(vec3 origin, vec3 direction, Color color = {}, float duration = 0.0f) {
    line(origin, origin + direction, color, duration);
  }
  static const std::vector<Line>& lines();
  // Drops lines whose time has passed (the renderer calls this at the end of each frame).
  static void expire(double now);
  static void clear();
};

}  // namespace orca
