// Describes the economy's component classes to the type registry.
#pragma once

namespace game {
void register_economy();
}
