#include "game/level/lvl.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void lvl::awake() {
  int n = UseMyKey ? key : orca::Prefs::getInt(keys::kKey);
  const int count = static_cast<int>(lvls.size());
  if (count == 0) throw orca::MissingReference(&lvls);
  if (!UseMyKey && (n < 1 || n > count)) {
    // A damaged save (or a level past the last one) would leave an empty sea with no way out:
    // play the nearest level there is, and save that, so every part of the scene agrees.
    const int playable = std::clamp(n, 1, count);
    orca::log("lvl: the saved level " + std::to_string(n) + " has no variant; playing level " +
              std::to_string(playable));
    orca::Prefs::setInt(keys::kKey, playable);
    n = playable;
  }
  // A level with no variant of its own is a missing reference, not a read past the list.
  if (n < 1 || n > count) throw orca::MissingReference(&lvls);
  orca::GameObject& variant = *lvls[static_cast<size_t>(n - 1)];
  variant.setActive(true);
  if (!UseMyKey) orca::log(variant.name);
}

void describe_lvl() {
  orca::describe<lvl>("lvl")
      .field<&lvl::lvls>("lvls")
      .field<&lvl::UseMyKey>("UseMyKey")
      .field<&lvl::key>("key");
}

}  // namespace game
