// An anomalocaris that swims a fixed course: every physics step it moves along its forward and
// up axes and turns about its up axis by the three speeds the scene sets, and feeds them to its
// animator ("Forward", "Turn", "UpDown").
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class AnomalocarisCharacterScript : public orca::Component {
 public:
  orca::Ref<orca::Animator> anomalocarisAnimator;
  float anomalocarisSpeed = 1.0f;
  float forwardSpeed = 0.0f;
  float turnSpeed = 0.0f;
  float upDownSpeed = 0.0f;
  float maxTurnSpeed = 0.001f;
  float maxForwardSpeed = 0.1f;

  void start() override;
  void fixedUpdate() override;

  void Hit();
  void Attack();
  void Shrink();

 private:
  void Move(float d);
};

void describe_AnomalocarisCharacterScript();

}  // namespace game
