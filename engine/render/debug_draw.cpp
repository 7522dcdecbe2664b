/*
 * Keeps debug lines in one shared list, each stamped with the game time it lasts to, or counted
 * from 0 while no engine exists.
 */
#include "engine/render/debug_draw.hpp"

#include "engine/core/engine.hpp"

namespace orca {

namespace {
std::vector<DebugDraw::Line>& store() {
  static std::vector<DebugDraw::Line> v;
  return v;
}
}  // namespace

void DebugDraw::line(vec3 from, vec3 to, Color color, float duration) {
  double now = Engine::exists() ? engine().time.time : 0.0;
  store().push_back({from, to, color, now + std::max(duration, 0.0f)});
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() { return store(); }

void DebugDraw::expire(double now) {
  // A line of zero duration goes at the first expire() whose time has reached its own.
  std::erase_if(store(), [now](const Line& l) { return l.until <= now; });
}

void DebugDraw::clear() { store().clear(); }

}  // namespace orca
