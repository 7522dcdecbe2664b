/*
 * Hides the controls at start and leaves it to delayed sequences to show them.
 */
#include "game/level/mobc.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void mobc::start() { mobcontrols->setActive(false); }

// Each update starts its own sequence, so after the first delay they keep finishing and switching
// the controls on.
void mobc::update() { startSequence(on()); }

orca::Co mobc::on() {
  co_await orca::waitSeconds(0.1f);
  mobcontrols->setActive(true);
}

void describe_mobc() { orca::describe<mobc>("mobc").field<&mobc::mobcontrols>("mobcontrols"); }

}  // namespace game
