/*
 * Polls the saved lap count and the race level's active flag every frame and copies both into the
 * display.
 */
#include "game/missions/lap_ui.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void lap_ui::update() {
  LapCount->text = std::to_string(orca::Prefs::getInt(keys::kLapCount));
  // The bar is overwritten each frame, so switching it elsewhere lasts only until the next update.
  lapBar->setActive(level4->activeSelf());
}

void describe_lap_ui() {
  orca::describe<lap_ui>("lap_ui")
      .field<&lap_ui::TotalLaps>("TotalLaps")
      .field<&lap_ui::LapCount>("LapCount")
      .field<&lap_ui::level4>("level4")
      .field<&lap_ui::lapBar>("lapBar");
}

}  // namespace game
