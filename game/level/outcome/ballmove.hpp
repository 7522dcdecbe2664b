// Beside the ball: while the player stands at it, its state machine's "pushball" is on.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ballmove : public orca::Component {
 public:
  orca::Ref<orca::GameObject> myplayer;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;
};

void describe_ballmove();

}  // namespace game
