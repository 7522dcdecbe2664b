/*
 * Shows a button while the player is in the trigger; actionbtndoor, exposed as a reflected op,
 * fires the door animator's "close" trigger and starts a timed sound.
 */
#include "game/props/doorclose.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void doorclose::onTriggerEnter(orca::Collider& other) {
  // Other tags are ignored here and on exit, so passing objects neither show nor hide the button.
  if (other.gameObject().compareTag("Player")) hand->gameObject().setActive(true);
}

void doorclose::onTriggerExit(orca::Collider& other) {
  if (other.gameObject().compareTag("Player")) hand->gameObject().setActive(false);
}

void doorclose::actionbtndoor() {
  orca::must(doorToOpen->getComponent<orca::Animator>()).setTrigger("close");
  startSequence(doorsound());
}

// The sound is a game object kept active for five seconds, not an audio source played directly.
orca::Co doorclose::doorsound() {
  dooropensound->setActive(true);
  co_await orca::waitSeconds(5.0f);
  dooropensound->setActive(false);
}

void describe_doorclose() {
  orca::describe<doorclose>("doorclose")
      .field<&doorclose::doorToOpen>("doorToOpen")
      .field<&doorclose::hand>("hand")
      .field<&doorclose::dooropensound>("dooropensound")
      .op("actionbtndoor", &doorclose::actionbtndoor);
}

}  // namespace game
