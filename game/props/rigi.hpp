// A brake zone: the player's vehicle driving in brakes hard (drag 20) for one second and then
// rolls freely (drag 0).
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class rigi : public orca::Component {
 public:
  orca::Ref<orca::Rigidbody> rb;
  float drag = 0;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

  void stop();
  orca::Co stopcar();

 private:
  bool a = false;
};

void describe_rigi();

}  // namespace game
