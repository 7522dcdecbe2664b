// Keeps the vehicle controls hidden while it is active, and hides them again when the player's
// vehicle drives into its volume.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class vcontroloff : public orca::Component {
 public:
  orca::Ref<orca::GameObject> cont;

  void update() override;
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_vcontroloff();

}  // namespace game
