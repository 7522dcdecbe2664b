// Watches the truck's load: a crate falling into its volume loses the level at once (the fail
// popup over a hidden HUD, without the game manager's failure sequence) and slows the truck.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class truckload : public orca::Component {
 public:
  orca::Ref<orca::GameObject> car;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_truckload();

}  // namespace game
