/*
 * Forwards a button press to the player's animator as a trigger and keeps no state.
 */
#include "game/level/outcome/oven.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void oven::btnoven() { story::cue(player, "ex"); }

void describe_oven() { orca::describe<oven>("oven").field<&oven::player>("player").op("btnoven", &oven::btnoven); }

}  // namespace game
