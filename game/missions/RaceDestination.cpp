/*
 * Fails the level when a collider tagged "Rival" enters, through the LevelManager that start finds
 * by tag; other bodies are only logged.
 */
#include "game/missions/RaceDestination.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

void RaceDestination::start() {
  orca::GameObject* lm = orca::engine().findWithTag("LevelManager");
  // The trigger handler relies on this lookup having found its object.
  LM = lm ? lm->getComponent<LevelManager>() : nullptr;
}

void RaceDestination::onTriggerEnter(orca::Collider& other) {
  orca::log(other.gameObject().name);
  if (other.gameObject().compareTag("Rival")) LM->Failed();
}

void describe_RaceDestination() { orca::describe<RaceDestination>("RaceDestination"); }

}  // namespace game
