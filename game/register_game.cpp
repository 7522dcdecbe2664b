#include "game/register_game.hpp"

#include "game/audio/register_audio.hpp"
#include "game/economy/register_economy.hpp"
#include "game/frontend/register_frontend.hpp"
#include "game/level/register_level.hpp"

namespace game {

// Each subsystem folder adds its register_<subsystem>() here as it lands.
void registerGame() {
  register_audio();
  register_economy();
  register_frontend();
  register_level();
}

}  // namespace game
