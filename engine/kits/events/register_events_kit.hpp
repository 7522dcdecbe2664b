// Describes the scripted-event kit to the type registry.
#pragma once

namespace orca {
void register_events_kit();
}
