// Describes the path-following mover to the type registry.
#pragma once

namespace orca {
void register_path_kit();
}
