#include "engine/kits/events/register_events_kit.hpp"

#include "engine/kits/events/EventActivator.hpp"
#include "engine/kits/events/EventDialogue.hpp"
#include "engine/kits/events/EventFreeze.hpp"
#include "engine/kits/events/EventMoveLook.hpp"
#include "engine/kits/events/EventStep.hpp"
#include "engine/kits/events/EventVariable.hpp"
#include "engine/kits/events/EventWait.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
// The step base comes before the steps that inherit its operations.
void register_events_kit() {
  describe_EventStep();
  describe_EventActivator();
  describe_EventDialogue();
  describe_EventFreeze();
  describe_EventMoveLook();
  describe_EventVariable();
  describe_EventWait();
}

}  // namespace orca
