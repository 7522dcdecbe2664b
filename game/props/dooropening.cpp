/*
 * Fires the "khulja" trigger on the referenced object's animator when a collider tagged "Player"
 * enters; for other colliders it only logs.
 */
#include "game/props/dooropening.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void dooropening::onTriggerEnter(orca::Collider& other) {
  orca::log("asdsd");
  if (other.gameObject().compareTag("Player")) orca::must(dummy->getComponent<orca::Animator>()).setTrigger("khulja");
}

void describe_dooropening() { orca::describe<dooropening>("dooropening").field<&dooropening::dummy>("dummy"); }

}  // namespace game
