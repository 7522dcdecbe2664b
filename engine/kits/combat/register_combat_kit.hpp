// Describes the combat kit (status, bullets, attack, AI, follow camera) to the type registry.
#pragma once

namespace orca {
void register_combat_kit();
}
