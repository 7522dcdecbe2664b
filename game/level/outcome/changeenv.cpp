/*
 * Splits the change in two: the trigger only schedules `st`, which swaps the environments after
 * the delay.
 */
#include "game/level/outcome/changeenv.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void changeenv::onTriggerEnter(orca::Collider& other) {
  const orca::GameObject& o = other.gameObject();
  // The string names the "st" op registered below, so the two must be renamed together.
  if (o.compareTag("Player") || o.compareTag("PlayerVehicle")) invoke("st", kDelay);
}

void changeenv::st() {
  env1->setActive(false);
  env2->setActive(true);
}

void describe_changeenv() {
  orca::describe<changeenv>("changeenv")
      .field<&changeenv::env1>("env1")
      .field<&changeenv::env2>("env2")
      .field<&changeenv::tagname>("tagname")
      .op("st", &changeenv::st);
}

}  // namespace game
