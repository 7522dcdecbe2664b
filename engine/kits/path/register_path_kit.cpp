#include "engine/kits/path/register_path_kit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_path_kit() {}

}  // namespace orca
