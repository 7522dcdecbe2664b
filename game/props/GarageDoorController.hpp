// A garage door that opens while the player is inside its volume the way the level is played:
// on foot (tag "Player") or driving (tag "PlayerVehicle"), and closes once they leave. The
// door's animation state machine turns its "door" parameter (1 open, 0 shut) into movement.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class LevelManager;

class GarageDoorController : public orca::Component {
 public:
  orca::Ref<orca::GameObject> GarageDoor;
  orca::Ref<orca::Animator> anim;
  orca::Ref<game::LevelManager> LM;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerStay(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

 private:
  bool qualifies(orca::Collider& other);
};

void describe_GarageDoorController();

}  // namespace game
