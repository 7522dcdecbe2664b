// Describes the level outcome scripts to the type registry.
#pragma once

namespace game {
void register_outcome();
}
