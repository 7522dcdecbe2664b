/*
 * Fans out to the subsystems: each register function is called once and brings in the classes of
 * its own folder. The level's outcome folder has a call of its own beside register_level.
 */
#include "game/register_game.hpp"

#include "game/audio/register_audio.hpp"
#include "game/combat/register_combat.hpp"
#include "game/creatures/register_creatures.hpp"
#include "game/economy/register_economy.hpp"
#include "game/frontend/register_frontend.hpp"
#include "game/level/outcome/register_outcome.hpp"
#include "game/level/register_level.hpp"
#include "game/missions/register_missions.hpp"
#include "game/presentation/register_presentation.hpp"
#include "game/props/register_props.hpp"
#include "game/ui/register_ui.hpp"

namespace game {

// Each subsystem folder adds its register_<subsystem>() here as it lands.
void registerGame() {
  register_audio();
  register_combat();
  register_creatures();
  register_economy();
  register_frontend();
  register_level();
  register_outcome();
  register_missions();
  register_presentation();
  // Also registers the props' texture generators, so more than component types depends on this
  // call.
  register_props();
  register_ui();
}

}  // namespace game
