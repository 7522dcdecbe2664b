/*
 * Stamps short-lived footprint copies on a repeating timer and, separately, tracks the player
 * through trigger events.
 */
#include "game/audio/footstepsinitiate.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void footstepsinitiate::start() { invokeRepeating("footstep", kFirstPrint, kEvery); }

void footstepsinitiate::footstep() {
  orca::Engine& e = orca::engine();
  // Position and rotation come from two different objects, so a print can be turned without moving
  // the point where it appears.
  orca::GameObject* print =
      e.instantiate(*footprint, feetposition->transform().position(), feetrot->transform().rotation());
  // Prints made at 10, 13, 16 and 19 seconds overlap until the first goes at 20, so at most about
  // four exist together.
  e.destroy(print, kPrintLasts);
}

void footstepsinitiate::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("Player")) playerin = true;
}

void footstepsinitiate::onTriggerExit(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  playerin = false;
  orca::log("player is Exit");
}

void describe_footstepsinitiate() {
  using F = footstepsinitiate;
  orca::describe<F>("footstepsinitiate")
      .field<&F::footprint>("footprint")
      .field<&F::feetposition>("feetposition")
      .field<&F::feetrot>("feetrot")
      .field<&F::playerin>("playerin")
      .op("footstep", &F::footstep);
}

}  // namespace game
