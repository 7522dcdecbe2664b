// A piece split off a projectile: when it starts it takes the damage and the side of `master`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class BulletChildGetDamageC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> master;

  void start() override;
};

void describe_BulletChildGetDamageC();

}  // namespace game
