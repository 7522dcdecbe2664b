// Describes the game's audio component classes to the type registry.
#pragma once

namespace game {
void register_audio();
}
