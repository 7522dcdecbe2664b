#include "game/creatures/OrcaCharacter.hpp"

#include <cmath>

#include "engine/reflect/describe.hpp"

namespace game {

namespace {
// Below this forward input the orca neither swims nor turns; below this roll input it pitches
// and turns instead of only rolling.
constexpr float kMinForward = 0.1f;
constexpr float kMinRoll = 0.1f;
}  // namespace

void OrcaCharacter::start() {
  orcaAnimator = gameObject().getComponent<orca::Animator>();
  orcaRigid = gameObject().getComponent<orca::Rigidbody>();
}

void OrcaCharacter::fixedUpdate() { Move(); }

void OrcaCharacter::Move() {
  if (!isLived) return;
  if (forwardSpeed > kMinForward) {
    orcaRigid->setVelocity(transform().forward() * forwardSpeed * maxForwardSpeed);
    steer(orca::engine().time.deltaTime);
  }
  orcaAnimator->setFloat("Forward", forwardSpeed);
  orcaAnimator->setFloat("Turn", turnSpeed);
  orcaAnimator->setFloat("UpDown", upDownSpeed);
  orcaAnimator->setFloat("Roll", rollSpeed);
}

// Pitch (nose up for positive input), then yaw (right for positive input), each about the axes
// left by the one before; or, while rolling, only the roll.
void OrcaCharacter::steer(float dt) {
  orca::Transform& t = transform();
  if (std::fabs(rollSpeed) < kMinRoll) {
    t.rotateAround(t.position(), -t.right(), upDownSpeed * dt * maxUpDownSpeed);
    t.rotateAround(t.position(), t.up(), turnSpeed * dt * maxTurnSpeed);
  }
  t.rotateAround(t.position(), t.forward(), rollSpeed * dt * maxRollSpeed);
}

void OrcaCharacter::Hit() { orcaAnimator->setTrigger("Hit"); }

void OrcaCharacter::Bite() { orcaAnimator->setTrigger("Bite"); }

void OrcaCharacter::Death() {
  orcaAnimator->setTrigger("Death");
  isLived = false;
}

void OrcaCharacter::Rebirth() {
  orcaAnimator->setTrigger("Rebirth");
  isLived = true;
}

void describe_OrcaCharacter() {
  using O = OrcaCharacter;
  orca::describe<O>("OrcaCharacter")
      .field<&O::isLived>("isLived")
      .field<&O::forwardSpeed>("forwardSpeed")
      .field<&O::turnSpeed>("turnSpeed")
      .field<&O::upDownSpeed>("upDownSpeed")
      .field<&O::rollSpeed>("rollSpeed")
      .field<&O::maxForwardSpeed>("maxForwardSpeed")
      .field<&O::maxTurnSpeed>("maxTurnSpeed")
      .field<&O::maxUpDownSpeed>("maxUpDownSpeed")
      .field<&O::maxRollSpeed>("maxRollSpeed")
      .op("Move", &O::Move)
      .op("Hit", &O::Hit)
      .op("Bite", &O::Bite)
      .op("Death", &O::Death)
      .op("Rebirth", &O::Rebirth);
}

}  // namespace game
