#include "engine/kits/register_kits.hpp"

#include "engine/kits/status.hpp"

namespace orca {

void registerKits() { describe_Status(); }

}  // namespace orca
