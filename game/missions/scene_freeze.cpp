#include "game/missions/scene_freeze.hpp"

namespace game {

// Until the combat levels' global condition flags are part of the game, nothing freezes.
bool sceneFrozen() { return false; }
bool playerFrozen() { return false; }

}  // namespace game
