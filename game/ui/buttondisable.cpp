/*
 * Blocks the button on its own object and starts a timed sequence that frees it again.
 */
#include "game/ui/buttondisable.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/button.hpp"

namespace game {

void buttondisable::diablebutton() {
  orca::must(gameObject().getComponent<orca::Button>()).interactable = false;
  startSequence(Buttonwait());
}

orca::Co buttondisable::Buttonwait() {
  co_await orca::waitSeconds(5.0f);
  // Looks the button up afresh after the wait instead of holding a reference across it.
  orca::must(gameObject().getComponent<orca::Button>()).interactable = true;
}

void describe_buttondisable() {
  orca::describe<buttondisable>("buttondisable")
      .op("diablebutton", &buttondisable::diablebutton)
      .op("Buttonwait", &buttondisable::Buttonwait);
}

}  // namespace game
