// A physics bullet: removed `lifeTime` seconds after it starts, or at once when it hits anything.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Bullet : public orca::Component {
 public:
  float lifeTime = 3.0f;

  void start() override;
  void onCollisionEnter(orca::Collision& collision) override;
};

void describe_Bullet();

}  // namespace game
