/*
 * Samples keyframed tracks by linear interpolation and reads a motion's settings, with a fallback
 * for absent ones.
 */
#include "engine/anim/motion.hpp"

namespace orca {

vec3 PropertyTrack::sample(float time) const {
  if (keys.empty()) return vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const TrackKey& b = keys[i];
    // Needs keys in time order: the first key at or after the time closes the segment.
    if (time > b.time) continue;
    const TrackKey& a = keys[i - 1];
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, t);
  }
  return keys.back().value;
}

float Motion::value(std::string_view key, float fallback) const {
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

}  // namespace orca
