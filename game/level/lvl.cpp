#include "game/level/lvl.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void lvl::awake() {
  const int n = UseMyKey ? key : orca::Prefs::getInt(keys::kKey);
  // A level with no variant of its own is a missing reference, not a read past the list.
  if (n < 1 || n > static_cast<int>(lvls.size())) throw orca::MissingReference(&lvls);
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
