// Makes a fish dart away from the player when it comes close, keeping within reach of the
// place it started (in its parent's space, so a circling school carries it along), and drift
// back once the player has gone. The player is the object tagged "Player".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class FishFlee : public orca::Component {
 public:
  float fleeRadius = 6.0f;   // the player this near sets the fish off
  float fleeSpeed = 2.5f;    // units per second while fleeing
  float homeRadius = 3.0f;   // how far from its start place the fish will go
  float returnSpeed = 0.8f;  // units per second back home

  void start() override;
  void update() override;

 private:
  orca::vec3 home_{0};
  orca::Ref<orca::GameObject> player_;  // found by tag once, again only when it is gone
};

void describe_FishFlee();

}  // namespace game
