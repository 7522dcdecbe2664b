/*
 * Describes the class by name alone, with no fields or ops.
 */
#include "game/ui/AnimatorPlayer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_AnimatorPlayer() { orca::describe<AnimatorPlayer>("AnimatorPlayer"); }

}  // namespace game
