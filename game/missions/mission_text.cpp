/*
 * Formats a quaternion as text through a fixed local buffer.
 */
#include "game/missions/mission_text.hpp"

#include <cstdio>

namespace game {

std::string rotationText(orca::quat q) {
  char buffer[96];
  // snprintf never writes past the buffer and cuts longer text; the identity rotation gives "(0.0,
  // 0.0, 0.0, 1.0)".
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f, %.1f)", q.x, q.y, q.z, q.w);
  return buffer;
}

}  // namespace game
