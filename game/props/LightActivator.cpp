/*
 * Holds an animator disabled from start until a trigger entry by any collider enables it; later
 * entries leave it enabled.
 */
#include "game/props/LightActivator.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void LightActivator::start() { toActivate->setEnabled(false); }

void LightActivator::onTriggerEnter(orca::Collider&) { toActivate->setEnabled(true); }

void describe_LightActivator() {
  orca::describe<LightActivator>("LightActivator").field<&LightActivator::toActivate>("toActivate");
}

}  // namespace game
