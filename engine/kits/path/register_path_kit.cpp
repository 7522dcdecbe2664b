#include "engine/kits/path/register_path_kit.hpp"

#include "engine/kits/path/PathMover.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_path_kit() { describe_PathMover(); }

}  // namespace orca
