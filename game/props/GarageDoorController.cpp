/*
 * Drives a door animator's integer from trigger events. Each handler first asks qualifies()
 * whether the collider matches the player's current mode, then writes the parameter; enter and
 * exit skip the write when it already holds the wanted value.
 */
#include "game/props/GarageDoorController.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

namespace {

LevelManager* findLevelManager() {
  orca::GameObject* o = orca::engine().findWithTag("LevelManager");
  return o ? o->getComponent<LevelManager>() : nullptr;
}

}  // namespace

void GarageDoorController::start() {
  anim = GarageDoor->getComponent<orca::Animator>();
  LM = findLevelManager();
}

// Pairs tag with mode: a "Player" collider counts on foot, a "PlayerVehicle" one while riding, so
// a parked vehicle doesn't work the door for a player who is walking.
bool GarageDoorController::qualifies(orca::Collider& other) {
  // Retries the lookup in case start ran before a manager could be found.
  if (!LM) LM = findLevelManager();
  PlayerState mode = LM->PlayerCurrentState;
  const orca::GameObject& o = other.gameObject();
  return (o.compareTag("Player") && mode == PlayerState::onFoot) ||
         (o.compareTag("PlayerVehicle") && mode == PlayerState::onRide);
}

void GarageDoorController::onTriggerEnter(orca::Collider& other) {
  if (!qualifies(other) || anim->getInteger("door") == 1) return;
  anim->setInteger("door", 1);
  orca::log("enter");
}

// Covers a mode change inside the volume: a player who gets into the vehicle there can start to
// qualify without a new enter event.
void GarageDoorController::onTriggerStay(orca::Collider& other) {
  if (!qualifies(other)) return;
  anim->setInteger("door", 1);
  orca::log("stay");
}

void GarageDoorController::onTriggerExit(orca::Collider& other) {
  if (!qualifies(other) || anim->getInteger("door") == 0) return;
  anim->setInteger("door", 0);
  orca::log("exit");
}

void describe_GarageDoorController() {
  orca::describe<GarageDoorController>("GarageDoorController")
      .field<&GarageDoorController::GarageDoor>("GarageDoor");
}

}  // namespace game
