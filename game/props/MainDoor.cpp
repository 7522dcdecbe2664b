/*
 * Sets an integer on an animator looked up through its parents when a collider enters, and starts
 * a delayed reset to 0 when one leaves.
 */
#include "game/props/MainDoor.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void MainDoor::start() { MainDoorAnim = gameObject().getComponentInParent<orca::Animator>(); }

void MainDoor::onTriggerEnter(orca::Collider&) { MainDoorAnim->setInteger("MainDoor", value); }

void MainDoor::onTriggerExit(orca::Collider&) { startSequence(Close()); }

// Each exit starts its own wait: leaving at 0 s and again at 2 s resets the parameter at 3 s and
// at 5 s.
orca::Co MainDoor::Close() {
  co_await orca::waitSeconds(3.0f);
  MainDoorAnim->setInteger("MainDoor", 0);
}

void describe_MainDoor() {
  orca::describe<MainDoor>("MainDoor").field<&MainDoor::value>("value").op("Close", &MainDoor::Close);
}

}  // namespace game
