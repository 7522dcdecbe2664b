// Describes the render components and enumerations to the type registry.
#pragma once

namespace orca {
void registerRender();
}
