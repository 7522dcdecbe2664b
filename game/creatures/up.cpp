/*
 * Registers `up` with two inherited fields, so scenes can set them.
 */
#include "game/creatures/up.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_up() {
  orca::describe<up>("up")
      .field<&up::player>("player")
      .field<&up::angle>("angle");
}

}  // namespace game
