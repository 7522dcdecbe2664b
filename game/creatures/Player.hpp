// A simple runner: "Vertical" walks it forwards or back and "Horizontal" sidesteps while it
// walks forwards; left Shift triples the forward pace. Its animator hears "inputH", "inputV"
// and "run"; the 1 key restarts "idle".
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class Player : public orca::Component {
 public:
  orca::Ref<orca::Animator> anim;
  orca::Ref<orca::Rigidbody> rbody;

  void update() override;

 private:
  float inputH = 0.0f;
  float inputV = 0.0f;
  bool run = false;
};

void describe_Player();

}  // namespace game
