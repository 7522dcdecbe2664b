/*
 * Runs a locked door in two steps. Entering the trigger with the key object active shows the hand
 * button; actionbtndoor then hands over the spear, fires the door's animation trigger, starts the
 * timed sound, retires the button, panel and key, and reports the objective. The spear is reached
 * through reflection, so this code doesn't depend on the inventory's type.
 */
#include "game/props/lockeddoor.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/reflect/type.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

namespace {

// The spear the level's inventory (a level script of its own, found by its class name) keeps.
orca::GameObject* inventorySpear() {
  orca::Component* inventory = nullptr;
  orca::engine().forEachObject([&](orca::GameObject& o) {
    // The first match wins; the walk goes on, but this test skips the remaining objects.
    if (!inventory) inventory = o.getComponent("inventory");
  });
  const orca::FieldDesc* f = inventory ? inventory->type()->field("spear") : nullptr;
  // A missing inventory, a missing field or one that isn't an object reference gives null, so
  // getRef runs only on a field of the right kind.
  if (!f || f->type->kind != orca::Kind::ObjectRef) return nullptr;
  return dynamic_cast<orca::GameObject*>(f->type->getRef(f->address(inventory)));
}

}  // namespace

void lockeddoor::onTriggerEnter(orca::Collider& other) {
  // Activity is tested in the hierarchy, so a key under an inactive parent counts as not held.
  if (other.gameObject().compareTag("Player") && key1->activeInHierarchy()) hand->gameObject().setActive(true);
}

void lockeddoor::actionbtndoor() {
  // Without a spear this only logs; the door, key and objective steps below still run.
  if (orca::GameObject* spear = inventorySpear())
    spear->setActive(true);
  else
    orca::log("lockeddoor on '" + gameObject().path() + "': the scene has no inventory spear to hand over");
  orca::must(doorToOpen->getComponent<orca::Animator>()).setTrigger("close");
  hand->gameObject().setActive(false);
  startSequence(doorsound());
  keypanelbtn->interactable = false;
  // With the key inactive, onTriggerEnter won't show the hand button again.
  key1->setActive(false);
  orca::must(LevelManager::instance).TaskCompleted(ObjectiveName);
}

orca::Co lockeddoor::doorsound() {
  dooropensound->setActive(true);
  co_await orca::waitSeconds(5.0f);
  dooropensound->setActive(false);
}

void describe_lockeddoor() {
  orca::describe<lockeddoor>("lockeddoor")
      .field<&lockeddoor::doorToOpen>("doorToOpen")
      .field<&lockeddoor::hand>("hand")
      .field<&lockeddoor::keypanelbtn>("keypanelbtn")
      .field<&lockeddoor::dooropensound>("dooropensound")
      .field<&lockeddoor::key1>("key1")
      .field<&lockeddoor::ObjectiveName>("ObjectiveName")
      .op("actionbtndoor", &lockeddoor::actionbtndoor);
}

}  // namespace game
