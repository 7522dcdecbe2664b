// Describes the services' components and enumerations to the type registry.
#pragma once

namespace orca {
void registerServices();
}
