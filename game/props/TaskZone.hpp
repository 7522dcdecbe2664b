// A place a level's task is done at: the first time something tagged `tagName` (the player, or
// "PlayerVehicle" for the vehicle they drive) enters, the level manager hears that the task
// `ObjectiveName` is complete.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class TaskZone : public orca::Component {
 public:
  std::string tagName = "Player";
  std::string ObjectiveName;

  void onTriggerEnter(orca::Collider& other) override;

 private:
  bool done_ = false;
};

void describe_TaskZone();

}  // namespace game
