/*
 * Switches on the first step's object and begins it, remembering that it has done so; firstEvent
 * must be set and carry an EventStep.
 */
#include "engine/kits/events/EventActivator.hpp"

#include "engine/kits/events/EventStep.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void EventActivator::Activate() {
  if (activated_ && !repeatable) return;
  // Set before Begin, so a step that calls Activate again cannot restart a chain that is not
  // repeatable.
  activated_ = true;
  firstEvent->setActive(true);
  must(firstEvent->getComponent<EventStep>()).Begin();
}

void describe_EventActivator() {
  describe<EventActivator>("EventActivator")
      .field<&EventActivator::firstEvent>("firstEvent")
      .field<&EventActivator::repeatable>("repeatable")
      .op("Activate", &EventActivator::Activate);
}

}  // namespace orca
