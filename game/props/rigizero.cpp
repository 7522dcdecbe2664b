/*
 * The drag goes to zero in the trigger call itself, with no sequence and no wait.
 */
#include "game/props/rigizero.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void rigizero::start() { a = true; }

void rigizero::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("PlayerVehicle")) stop();
}

// Writes rb, the assigned body, whichever tagged vehicle entered; a drag set on that body by
// another component is overwritten too.
void rigizero::stop() { rb->drag = 0; }

orca::Co rigizero::stopcar() {
  co_await orca::waitSeconds(1.0f);
  rb->drag = 0;
}

void describe_rigizero() {
  orca::describe<rigizero>("rigizero")
      .field<&rigizero::rb>("rb")
      .field<&rigizero::drag>("drag")
      .op("stop", &rigizero::stop)
      .op("stopcar", &rigizero::stopcar);
}

}  // namespace game
