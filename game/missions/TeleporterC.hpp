// A teleporter volume: the player entering it starts the named map at the named spawn point.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class TeleporterC : public orca::Component {
 public:
  std::string teleportToMap = "Level1";
  std::string spawnPointName = "PlayerSpawn1";
  bool allowMountEnter = true;

  void onTriggerEnter(orca::Collider& other) override;

  void ChangeMap();
};

void describe_TeleporterC();

}  // namespace game
