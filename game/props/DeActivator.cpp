/*
 * Deactivates the referenced object on a trigger entry from any collider; nothing here turns it
 * back on.
 */
#include "game/props/DeActivator.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void DeActivator::onTriggerEnter(orca::Collider&) { obj->setActive(false); }

void describe_DeActivator() { orca::describe<DeActivator>("DeActivator").field<&DeActivator::obj>("obj"); }

}  // namespace game
