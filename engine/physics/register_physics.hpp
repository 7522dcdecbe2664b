// Describes the physics components and enumerations to the type registry.
#pragma once

namespace orca {

void registerPhysics();

}  // namespace orca
