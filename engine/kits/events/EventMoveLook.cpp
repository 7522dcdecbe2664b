/*
 * Marks the step as running and sends its object's path to the mover, then returns without going
 * on, so the chain rests until GoToNextEvent is called on this step.
 */
#include "engine/kits/events/EventMoveLook.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void EventMoveLook::Begin() {
  running_ = true;
  mover->sendMessage("StartEventMove", gameObject().path());
}

void describe_EventMoveLook() {
  describe<EventMoveLook>("EventMoveLook")
      .base<EventStep>()
      .field<&EventMoveLook::mover>("mover")
      .field<&EventMoveLook::destination>("destination")
      .field<&EventMoveLook::lookAt>("lookAt");
}

}  // namespace orca
