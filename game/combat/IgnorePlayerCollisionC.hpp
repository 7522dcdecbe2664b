// A projectile that passes through the main player: 0.2 seconds after it starts, physics stops
// pairing its collider with the main player's.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class IgnorePlayerCollisionC : public orca::Component {
 public:
  static constexpr float kDelay = 0.2f;

  void start() override;

  orca::Co Delay();
};

void describe_IgnorePlayerCollisionC();

}  // namespace game
