/*
 * Pushes once, from start(), and does nothing when neither a set target nor a body of its own is
 * found.
 */
#include "game/props/AutoAddForce.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void AutoAddForce::start() {
  if (!target) target = gameObject().getComponent<orca::Rigidbody>();
  // The direction follows this object's rotation, even when the target is another body.
  if (target) target->addForce(transform().transformDirection(direction) * force);
}

void describe_AutoAddForce() {
  orca::describe<AutoAddForce>("AutoAddForce")
      .field<&AutoAddForce::force>("force")
      .field<&AutoAddForce::target>("target")
      .field<&AutoAddForce::direction>("direction");
}

}  // namespace game
