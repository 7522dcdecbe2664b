/*
 * Switches `cont` off on every update, so another script that switches it on is overruled at the
 * next one; the trigger handler adds an immediate switch-off.
 */
#include "game/level/vcontroloff.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void vcontroloff::update() { cont->setActive(false); }

void vcontroloff::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("PlayerVehicle")) cont->setActive(false);
}

void describe_vcontroloff() { orca::describe<vcontroloff>("vcontroloff").field<&vcontroloff::cont>("cont"); }

}  // namespace game
