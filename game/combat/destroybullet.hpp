// Removes the boat bullets ("boatbullet") that hit it.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class destroybullet : public orca::Component {
 public:
  void onCollisionEnter(orca::Collision& collision) override;
};

void describe_destroybullet();

}  // namespace game
