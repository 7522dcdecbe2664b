/*
 * Adds a turn about the y axis on each update.
 */
#include "game/props/rotate.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

// At speed 90 a 0.02 s frame turns 1.8 degrees; a negative speed turns the other way.
void rotate::update() { transform().rotate(orca::vec3(0, 1, 0), speed * orca::engine().time.deltaTime); }

void describe_rotate() { orca::describe<rotate>("rotate").field<&rotate::speed>("speed"); }

}  // namespace game
