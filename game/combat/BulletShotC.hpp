// A projectile that flies straight along its own `relativeDirection` at `Speed` for `duration`
// seconds and ends on a wall.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class BulletShotC : public orca::Component {
 public:
  float Speed = 20.0f;
  orca::vec3 relativeDirection{0, 0, 1};
  float duration = 1.0f;
  orca::Ref<orca::GameObject> hitEffect;

  void start() override;
  void update() override;
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_BulletShotC();

}  // namespace game
