/*
 * Registers Start and Middle with the reflection system under their numbers.
 */
#include "game/presentation/Origins.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_Origins() { orca::describeEnum<Origins>("Origins", {{"Start", 0}, {"Middle", 1}}); }

}  // namespace game
