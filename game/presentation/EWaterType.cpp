/*
 * Registers the names of the water-drop patterns with their numbers for reflection.
 */
#include "game/presentation/EWaterType.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_EWaterType() {
  orca::describeEnum<EWaterType>("EWaterType", {{"EWT_Corner", 0}, {"EWT_Splatter", 1}});
}

}  // namespace game
