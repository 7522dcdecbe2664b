/*
 * Reads the saved level once at start and turns it into the index of the object to leave active.
 */
#include "game/level/changehouse.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void changehouse::start() {
  const int level = orca::Prefs::getInt(keys::kKey);
  if (level < 1 || level > 12) return;
  // Integer division groups the levels by four: level 4 gives 3 / 4 = 0, level 5 gives 4 / 4 = 1.
  const size_t shown = static_cast<size_t>((level - 1) / 4);
  // Checked before the first switch, so a short list throws with the scene unchanged.
  if (houses.size() < 3) throw orca::MissingReference(&houses);
  for (size_t i = 0; i < 3; ++i) houses[i]->setActive(i == shown);
}

void describe_changehouse() { orca::describe<changehouse>("changehouse").field<&changehouse::houses>("houses"); }

}  // namespace game
