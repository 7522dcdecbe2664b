// A projectile that waits `delay` seconds, then flies like BulletShotC for `duration` seconds;
// a wall ends it while it waits too.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class DelayBulletMove : public orca::Component {
 public:
  float delay = 1.0f;
  float speed = 20.0f;
  orca::vec3 relativeDirection{0, 0, 1};
  float duration = 1.0f;
  orca::Ref<orca::GameObject> hitEffect;

  void start() override;
  void update() override;
  void onTriggerEnter(orca::Collider& other) override;

  orca::Co DelayTime();
  bool isMoving() const { return moving; }

 private:
  bool moving = false;
};

void describe_DelayBulletMove();

}  // namespace game
