/*
 * The same turn as rotate, with the speed fixed.
 */
#include "game/props/rotation.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

// A 0.02 s frame turns 360 × 0.02 = 7.2 degrees.
void rotation::update() { transform().rotate(orca::vec3(0, 1, 0), 360.0f * orca::engine().time.deltaTime); }

void describe_rotation() { orca::describe<rotation>("rotation"); }

}  // namespace game
