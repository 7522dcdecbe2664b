// Describes the creature component classes and enumerations to the type registry, and
// registers the creatures' generated meshes and motions.
#pragma once

namespace game {
void register_creatures();
}
