#include "game/register_game.hpp"

namespace game {

// Each subsystem folder adds its register_<subsystem>() here as it lands.
void registerGame() {}

}  // namespace game
