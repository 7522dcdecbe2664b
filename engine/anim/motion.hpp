// What a state or clip does to its object: a named procedural motion with its settings,
// and keyframed property tracks. Shared by controller states and single clips.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

// One key of a property track; time in seconds from the start of the state or clip.
struct TrackKey {
  float time = 0.0f;
  vec3 value{0.0f};  // one-number properties ("alpha") use x
};

// Keys of one property of one part, linearly interpolated and held beyond the ends.
// Properties: "position", "scale" (local), "rotation" (local Euler degrees), and any
// property another subsystem defines through AnimProperties ("alpha", ...).
struct PropertyTrack {
  std::string property;
  std::string target;  // path of the part below the animated object; empty: the object
  std::vector<TrackKey> keys;

  vec3 sample(float time) const;
};

struct Motion {
  std::string name;       // a registered procedural motion; empty: none
  std::string target;     // path of the part it moves, below the animated object; empty: the object
  std::string parameter;  // a float parameter that scales it (animators only); empty: none
  std::map<std::string, float, std::less<>> values;  // its settings (amplitude, cycles, ...)
  std::vector<PropertyTrack> tracks;

  float value(std::string_view key, float fallback) const;
  bool empty() const { return name.empty() && tracks.empty(); }
};

}  // namespace orca
