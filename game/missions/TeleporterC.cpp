/*
 * Takes the player to another scene on touch: the spawn point's name is stored in the player's
 * Status, then ChangeMap loads the scene. Called on its own, ChangeMap leaves that name as it was.
 */
#include "game/missions/TeleporterC.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/GlobalConditionC.hpp"

namespace game {

void TeleporterC::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Unless allowMountEnter is set, a player frozen by freezePlayer cannot pass.
  if (!allowMountEnter && GlobalConditionC::freezePlayer) return;
  orca::must(other.gameObject().getComponent<orca::Status>()).spawnPointName = spawnPointName;
  ChangeMap();
}

void TeleporterC::ChangeMap() {
  // Mounts are told before the load is requested, while this scene's objects can still be found.
  for (orca::GameObject* mount : orca::engine().findAllWithTag("Mount")) mount->sendMessage("DestroySelf");
  orca::engine().loadScene(teleportToMap);
}

void describe_TeleporterC() {
  orca::describe<TeleporterC>("TeleporterC")
      .field<&TeleporterC::teleportToMap>("teleportToMap")
      .field<&TeleporterC::spawnPointName>("spawnPointName")
      .field<&TeleporterC::allowMountEnter>("allowMountEnter")
      .op("ChangeMap", &TeleporterC::ChangeMap);
}

}  // namespace game
