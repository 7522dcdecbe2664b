#include "engine/kits/combat/register_combat_kit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_combat_kit() {}

}  // namespace orca
