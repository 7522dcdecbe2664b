/*
 * Looks up the game manager once at start and keeps it for the touch.
 */
#include "game/creatures/fishhealth.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/creatures/level_lookup.hpp"
#include "game/level/GameManager.hpp"

namespace game {

namespace {
constexpr float kEatenFor = 1.0f;  // seconds an eaten fish stays, bleeding
}

void fishhealth::start() { gm = sceneGameManager(); }

void fishhealth::onTriggerEnter(orca::Collider& other) {
  orca::GameObject& eater = other.gameObject();
  if (!eater.compareTag("Player")) return;
  // The animator is looked for on the touching object itself, so the tagged collider's object has
  // to carry it.
  orca::must(eater.getComponent<orca::Animator>()).play("fisheat");
  blood->setActive(true);
  gm->add();
  // The delay keeps the fish in the scene while it bleeds.
  orca::engine().destroy(&gameObject(), kEatenFor);
}

void describe_fishhealth() {
  orca::describe<fishhealth>("fishhealth").field<&fishhealth::blood>("blood");
}

}  // namespace game
