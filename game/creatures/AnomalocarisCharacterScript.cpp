/*
 * Drives the body straight through its transform, with no rigid body involved. The start method
 * has to run first, because movement and the three triggers all use the animator it looks up.
 * After that each fixed step hands its time step to Move, which reports the raw speeds to the
 * animator and then shifts and turns the body.
 */
#include "game/creatures/AnomalocarisCharacterScript.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void AnomalocarisCharacterScript::start() {
  anomalocarisAnimator = gameObject().getComponent<orca::Animator>();
  // Applied once, so a later change to anomalocarisSpeed does not reach the animator from here.
  anomalocarisAnimator->speed = anomalocarisSpeed;
}

void AnomalocarisCharacterScript::fixedUpdate() { Move(orca::engine().time.deltaTime); }

void AnomalocarisCharacterScript::Move(float d) {
  anomalocarisAnimator->setFloat("Forward", forwardSpeed);
  anomalocarisAnimator->setFloat("Turn", turnSpeed);
  anomalocarisAnimator->setFloat("UpDown", upDownSpeed);
  orca::Transform& t = transform();
  // Climbing shares maxForwardSpeed with swimming. With the default 0.1, forwardSpeed 1 and a step
  // of 0.02 s, the body moves 0.002 units.
  t.setPosition(t.position() + d * maxForwardSpeed * (t.forward() * forwardSpeed + t.up() * upDownSpeed));
  // Swimming backwards turns the other way; standing still counts as forwards.
  const float sign = forwardSpeed < 0.0f ? -1.0f : 1.0f;
  // The pivot is the body's own, already updated position, so this turns it without shifting it.
  t.rotateAround(t.position(), t.up(), maxTurnSpeed * turnSpeed * d * sign);
}

void AnomalocarisCharacterScript::Hit() { anomalocarisAnimator->setTrigger("Hit"); }
void AnomalocarisCharacterScript::Attack() { anomalocarisAnimator->setTrigger("Attack"); }
void AnomalocarisCharacterScript::Shrink() { anomalocarisAnimator->setTrigger("Shrink"); }

void describe_AnomalocarisCharacterScript() {
  using A = AnomalocarisCharacterScript;
  orca::describe<A>("AnomalocarisCharacterScript")
      .field<&A::anomalocarisAnimator>("anomalocarisAnimator")
      .field<&A::anomalocarisSpeed>("anomalocarisSpeed")
      .field<&A::forwardSpeed>("forwardSpeed")
      .field<&A::turnSpeed>("turnSpeed")
      .field<&A::upDownSpeed>("upDownSpeed")
      .field<&A::maxTurnSpeed>("maxTurnSpeed")
      .field<&A::maxForwardSpeed>("maxForwardSpeed")
      .op("Hit", &A::Hit)
      .op("Attack", &A::Attack)
      .op("Shrink", &A::Shrink);
}

}  // namespace game
