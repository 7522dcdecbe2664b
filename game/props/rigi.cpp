/*
 * A "PlayerVehicle" entering raises the body's drag at once and leaves a sequence to lift it
 * later.
 */
#include "game/props/rigi.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void rigi::start() { a = true; }

void rigi::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("PlayerVehicle")) return;
  stop();
  orca::log("jhsgdjh");
  startSequence(stopcar());
}

// Acts on rb, the body assigned to the field, not on the collider that entered.
void rigi::stop() { rb->drag = 20; }

orca::Co rigi::stopcar() {
  co_await orca::waitSeconds(1.0f);
  // Sets zero rather than the drag held before the zone.
  rb->drag = 0;
}

void describe_rigi() {
  orca::describe<rigi>("rigi")
      .field<&rigi::rb>("rb")
      .field<&rigi::drag>("drag")
      .op("stop", &rigi::stop)
      .op("stopcar", &rigi::stopcar);
}

}  // namespace game
