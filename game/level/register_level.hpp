// Describes the level-play component classes, enumerations and records to the type registry.
#pragma once

namespace game {
void register_level();
}
