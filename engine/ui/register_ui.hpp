// Describes the UI's component classes, enumerations and records to the type registry.
#pragma once

namespace orca {
void registerUi();
}
