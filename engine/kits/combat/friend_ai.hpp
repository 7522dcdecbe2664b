// A companion (a summoned pet): follows its master and attacks the nearest enemy in reach with
// its attack component.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace orca {

class FriendAI : public Component {
 public:
  Ref<GameObject> master;
  float followDistance = 3.0f;
  float detectRange = 15.0f;
  float attackRange = 7.0f;
  float speed = 6.0f;
  float turnSpeed = 360.0f;

  void update() override;

 private:
  void chase(vec3 target, float stopAt, float dt);
};

void describe_FriendAI();

}  // namespace orca
