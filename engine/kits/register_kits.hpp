// Describes the kits' component classes to the type registry.
#pragma once

namespace orca {
void registerKits();
}
