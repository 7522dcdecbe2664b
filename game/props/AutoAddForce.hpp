// Gives a body one push when it starts: `direction` in the object's own axes times `force`.
// With no target it pushes its own body, if it has one.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class AutoAddForce : public orca::Component {
 public:
  float force = 3500.0f;
  orca::Ref<orca::Rigidbody> target;
  orca::vec3 direction{0, 0, -1};

  void start() override;
};

void describe_AutoAddForce();

}  // namespace game
