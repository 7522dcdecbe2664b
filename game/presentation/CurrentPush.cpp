/*
 * Shifts the player along the wave while they touch. Both trigger events lead to push(), whose
 * static record of the last step and target is shared by all instances.
 */
#include "game/presentation/CurrentPush.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void CurrentPush::onTriggerEnter(orca::Collider& other) { push(other); }

void CurrentPush::onTriggerStay(orca::Collider& other) { push(other); }

void CurrentPush::push(orca::Collider& other) {
  orca::Rigidbody* body = other.attachedRigidbody();
  // A collider attached to a rigid body stands for that body, so the tag is read from, and the
  // move applied to, the body's object.
  orca::GameObject& target = body ? body->gameObject() : other.gameObject();
  if (!target.compareTag("Player")) return;
  const orca::Time& time = orca::engine().time;
  // Because the record is static, touching two different waves in one step still gives a single
  // push, from whichever reports first.
  if (time.fixedStepCount == lastStep_ && &target == lastTarget_) return;  // one push a step
  lastStep_ = time.fixedStepCount;
  lastTarget_ = &target;
  orca::Transform& t = target.transform();
  // Scaled by the fixed step: speed 3 with a step of 0.02 s moves the player 0.06 units.
  t.setPosition(t.position() + transform().right() * (speed * time.fixedDeltaTime));
}

void describe_CurrentPush() { orca::describe<CurrentPush>("CurrentPush").field<&CurrentPush::speed>("speed"); }

}  // namespace game
