// A projectile that travels with its shooter (a swing, a beam): it becomes the shooter's child
// for `duration` seconds; a wall ends it unless it penetrates.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class BulletSetParentC : public orca::Component {
 public:
  float duration = 1.0f;
  bool penetrate = false;
  bool setRotation = false;
  orca::vec3 rotationSetTo{0, 0, 0};

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

 private:
  orca::Ref<orca::GameObject> hitEffect;
};

void describe_BulletSetParentC();

}  // namespace game
