/*
 * Describes the fields that the button inherits from VerticalButton for reflection.
 */
#include "game/creatures/down.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_down() {
  orca::describe<down>("down")
      .field<&down::player>("player")
      .field<&down::angle>("angle");
}

}  // namespace game
