/*
 * The trigger only switches the hand button; the moves happen in a sequence begun by
 * actionbtndoor, which puts five seconds between the door's animation and the bed's.
 */
#include "game/props/morduedoor.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void morduedoor::onTriggerEnter(orca::Collider& other) {
  hand->gameObject().setActive(other.gameObject().compareTag("Player"));
}

void morduedoor::actionbtndoor() { startSequence(mordueedoor()); }

orca::Co morduedoor::mordueedoor() {
  // Hiding the button first keeps it from being pressed again while the sequence runs, unless the
  // player enters the trigger anew and brings it back.
  hand->gameObject().setActive(false);
  orca::must(doorToOpen->getComponent<orca::Animator>()).setTrigger("close");
  dooropensound->setActive(true);
  co_await orca::waitSeconds(5.0f);
  dooropensound->setActive(false);
  orca::must(morguebed->getComponent<orca::Animator>()).setTrigger("close");
}

void describe_morduedoor() {
  orca::describe<morduedoor>("morduedoor")
      .field<&morduedoor::doorToOpen>("doorToOpen")
      .field<&morduedoor::morguebed>("morguebed")
      .field<&morduedoor::hand>("hand")
      .field<&morduedoor::dooropensound>("dooropensound")
      .op("actionbtndoor", &morduedoor::actionbtndoor)
      .op("mordueedoor", &morduedoor::mordueedoor);
}

}  // namespace game
