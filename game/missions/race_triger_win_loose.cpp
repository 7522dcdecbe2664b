/*
 * Decides the race at a trigger volume. onTriggerEnter() tells the player from a rival by tag, and
 * both outcomes meet in finish(), which swaps the canvases, shows the popup and stops time.
 */
#include "game/missions/race_triger_win_loose.hpp"

#include "engine/physics/collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void race_triger_win_loose::onTriggerEnter(orca::Collider& other) {
  const orca::GameObject& body = other.gameObject();
  if (body.compareTag("Player") && orca::Prefs::getInt(keys::kLapCount) == kLaps) {
    // Moving the count from 6 to 7 makes the equality test fail on a further contact, so the same
    // win is not handled twice. A player with 5 laps passes without effect.
    orca::Prefs::setInt(keys::kLapCount, kLaps + 1);
    finish(*win_popup);
  } else if (body.compareTag("Enemy")) {
    finish(*loose_poup);
  }
}

void race_triger_win_loose::finish(orca::GameObject& popup) {
  orca::must(padctl_Canvas->getComponent<orca::Canvas>()).setEnabled(false);
  orca::must(pouup_canvas->getComponent<orca::Canvas>()).setEnabled(true);
  popup.setActive(true);
  // This class never restores the time scale, so whatever leaves the popup has to set it back.
  orca::engine().time.timeScale = 0.0f;
}

void describe_race_triger_win_loose() {
  using R = race_triger_win_loose;
  orca::describe<R>("race_triger_win_loose")
      .field<&R::win_popup>("win_popup")
      .field<&R::loose_poup>("loose_poup")
      .field<&R::padctl_Canvas>("padctl_Canvas")
      .field<&R::pouup_canvas>("pouup_canvas")
      .field<&R::pouup_canvas_reward>("pouup_canvas_reward");
}

}  // namespace game
