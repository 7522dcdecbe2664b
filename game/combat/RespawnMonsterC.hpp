// Brings an enemy back: after `delay` seconds copies `enemy` near a random point tagged
// `pointName`, then removes itself; with no such point it removes itself after `delay` + 1 s.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class RespawnMonsterC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> enemy;
  std::string pointName = "SpawnPoint";
  float delay = 3.0f;
  float randomPoint = 10.0f;

  void start() override;

  orca::Co Delay();
};

void describe_RespawnMonsterC();

}  // namespace game
