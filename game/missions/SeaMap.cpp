/*
 * Sets each marker's lock and button from the saved progress when the map starts, and starts a
 * level on Replay. Both go through unlocked, so what a marker shows and what it allows follow one
 * rule.
 */
#include "game/missions/SeaMap.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/button.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

// With nothing saved the value defaults to 1, so only level 1 is open; levels below 1 are refused.
bool SeaMap::unlocked(int level) { return level >= 1 && level <= orca::Prefs::getInt(keys::kOpenLevel, 1); }

void SeaMap::start() {
  if (markers.size() != levels.size())
    orca::log("SeaMap on " + gameObject().name + ": " + std::to_string(markers.size()) + " markers but " +
              std::to_string(levels.size()) + " levels");
  // Markers and levels pair up by index; extras in the longer list are left untouched.
  const size_t n = std::min(markers.size(), levels.size());
  for (size_t i = 0; i < n; ++i) {
    const bool open = unlocked(levels[i]);
    orca::Transform& marker = markers[i]->transform();
    for (orca::Transform* child : marker.children())
      if (child->gameObject().name == "Lock") child->gameObject().setActive(!open);
    if (auto* button = markers[i]->getComponent<orca::Button>()) button->interactable = open;
  }
}

void SeaMap::Replay(int level) {
  // Checked again because Replay is also an operation that can be called without the marker's
  // button.
  if (!unlocked(level)) return;
  orca::engine().screen.orientation = orca::ScreenOrientation::LandscapeLeft;
  levelmanager::setLevel(level);
}

void describe_SeaMap() {
  orca::describe<SeaMap>("SeaMap")
      .field<&SeaMap::markers>("markers")
      .field<&SeaMap::levels>("levels")
      .op("Replay", &SeaMap::Replay);
}

}  // namespace game
