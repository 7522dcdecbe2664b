/*
 * Counts the player's passes in the preferences and retires the gate through a delayed coroutine.
 */
#include "game/missions/lap_system.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void lap_system::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  orca::log("destroy");
  // The count rises at the moment of contact, before the coroutine's waits, so readers of the key
  // see the new lap at once.
  orca::Prefs::setInt(keys::kLapCount, orca::Prefs::getInt(keys::kLapCount) + 1);
  // The coroutine is started by name, so this string has to match the op registered in
  // describe_lap_system().
  startSequence("destroy");
}

orca::Co lap_system::destroy() {
  co_await orca::waitSeconds(1.0f);
  checkpoint_sound->play();
  // Keeps the gate, and the sound it refers to, for three more seconds; removal comes about four
  // seconds after the pass.
  co_await orca::waitSeconds(3.0f);
  orca::engine().destroy(&gameObject());
}

void describe_lap_system() {
  orca::describe<lap_system>("lap_system")
      .field<&lap_system::checkpoint_sound>("checkpoint_sound")
      .op("destroy", &lap_system::destroy);
}

}  // namespace game
