// Describes the preference subsystem's types to the type registry.
#pragma once

namespace orca {
void registerPrefs();
}
