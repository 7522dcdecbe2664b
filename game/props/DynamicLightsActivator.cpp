/*
 * Activates each object in a reflected list once at start, in list order; an empty list does
 * nothing.
 */
#include "game/props/DynamicLightsActivator.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void DynamicLightsActivator::start() {
  for (auto& light : lights) light->setActive(true);
}

void describe_DynamicLightsActivator() {
  orca::describe<DynamicLightsActivator>("DynamicLightsActivator").field<&DynamicLightsActivator::lights>("lights");
}

}  // namespace game
