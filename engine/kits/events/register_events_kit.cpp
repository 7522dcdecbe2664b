#include "engine/kits/events/register_events_kit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_events_kit() {}

}  // namespace orca
