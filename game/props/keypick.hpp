// Where a key lies: the player walking up shows the key's pick-up button.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class keypick : public orca::Component {
 public:
  orca::Ref<orca::GameObject> pickkey1;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_keypick();

}  // namespace game
