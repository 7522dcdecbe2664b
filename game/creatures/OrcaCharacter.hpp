// The orca's body: turns the four speed inputs into rigid-body velocity, pitch, yaw and roll
// every physics step, feeds them to its animation state machine, and offers the actions Hit,
// Bite, Death and Rebirth.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class OrcaCharacter : public orca::Component {
 public:
  bool isLived = true;
  float forwardSpeed = 1.0f;
  float turnSpeed = 0.3f;
  float upDownSpeed = 0.0f;
  float rollSpeed = 0.0f;
  float maxForwardSpeed = 1.0f;
  float maxTurnSpeed = 100.0f;
  float maxUpDownSpeed = 100.0f;
  float maxRollSpeed = 100.0f;

  void start() override;
  void fixedUpdate() override;

  // Applies the speed fields for one physics step.
  void Move();
  void Hit();
  void Bite();
  void Death();
  void Rebirth();

 private:
  void steer(float dt);
  orca::Ref<orca::Animator> orcaAnimator;
  orca::Ref<orca::Rigidbody> orcaRigid;
};

void describe_OrcaCharacter();

}  // namespace game
