// Describes the combat component classes to the type registry.
#pragma once

namespace game {
void register_combat();
}
