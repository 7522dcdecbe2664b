// Keeps the walkers on its object still until the level starts: the level-start OK button
// enables their `NM_Patrol` and `NM_MoveToDes`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

class startNavmesh : public orca::Component {
 public:
  void start() override;

  void startNM();

 private:
  orca::Ref<GameManager> GM;
};

void describe_startNavmesh();

}  // namespace game
