// A release zone: the player's vehicle driving in loses all its drag.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class rigizero : public orca::Component {
 public:
  orca::Ref<orca::Rigidbody> rb;
  float drag = 0;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

  void stop();
  // Drops the drag a second on; nothing starts it yet.
  orca::Co stopcar();

 private:
  bool a = false;
};

void describe_rigizero();

}  // namespace game
