// A tank's range: while the player stays inside, the tank's gun shows and fires; when the
// player leaves, the gun hides and holds fire.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class tankdamage : public orca::Component {
 public:
  orca::Ref<orca::GameObject> gun;

  void onTriggerStay(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;
};

void describe_tankdamage();

}  // namespace game
