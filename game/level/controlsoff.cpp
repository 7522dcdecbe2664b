/*
 * Couples a button press to a timed release: the press changes drag and controls at once, and the
 * sequence it starts sets both again.
 */
#include "game/level/controlsoff.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void controlsoff::btncontrols() {
  vcontrols->setActive(false);
  rb2->drag = 20;
  startSequence(release());
}

orca::Co controlsoff::release() {
  co_await orca::waitSeconds(1.0f);
  // The drag goes to zero, not to the value it had before the press.
  rb2->drag = 0;
  vcontrols->setActive(true);
}

void describe_controlsoff() {
  orca::describe<controlsoff>("controlsoff")
      .field<&controlsoff::rb2>("rb2")
      .field<&controlsoff::vcontrols>("vcontrols")
      .op("btncontrols", &controlsoff::btncontrols);
}

}  // namespace game
