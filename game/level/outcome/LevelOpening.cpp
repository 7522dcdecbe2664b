/*
 * Sets the time scale back to normal at start, then turns the saved choice into which of two
 * objects is visible.
 */
#include "game/level/outcome/LevelOpening.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void LevelOpening::start() {
  // Placed before the early return, so time runs even for a choice that is neither 0 nor 1.
  orca::engine().time.timeScale = 1;
  const int choice = orca::Prefs::getInt(keys::kPlayerSelect);
  if (choice != 0 && choice != 1) return;
  // Both characters are set each time, so the one not chosen is hidden even if the scene had it
  // visible.
  FirstCharacter->setActive(choice == 0);
  SecondCharacter->setActive(choice == 1);
}

void describe_LevelOpening() {
  orca::describe<LevelOpening>("LevelOpening")
      .field<&LevelOpening::SelectButton>("SelectButton")
      .field<&LevelOpening::FirstCharacter>("FirstCharacter")
      .field<&LevelOpening::SecondCharacter>("SecondCharacter")
      .field<&LevelOpening::image>("image");
}

}  // namespace game
