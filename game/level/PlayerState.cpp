/*
 * Registers both player states under the same numbers the enum gives them.
 */
#include "game/level/PlayerState.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_PlayerState() { orca::describeEnum<PlayerState>("PlayerState", {{"onFoot", 0}, {"onRide", 1}}); }

}  // namespace game
