// A finish line for rivals: a collider tagged "Rival" reaching it fails the level.
#pragma once
#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class LevelManager;

class RaceDestination : public orca::Component {
 public:
  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

 private:
  orca::Ref<game::LevelManager> LM;
};

void describe_RaceDestination();

}  // namespace game
