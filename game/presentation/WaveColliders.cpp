/*
 * Registers Box and Sphere with the reflection system under their numbers.
 */
#include "game/presentation/WaveColliders.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_WaveColliders() { orca::describeEnum<WaveColliders>("WaveColliders", {{"Box", 0}, {"Sphere", 1}}); }

}  // namespace game
