/*
 * Registers the two opacity values as named fields; the class has no behaviour of its own.
 */
#include "game/combat/AlphaControll.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_AlphaControll() {
  orca::describe<AlphaControll>("AlphaControll")
      .field<&AlphaControll::idleAlpha>("idleAlpha")
      .field<&AlphaControll::pressedAlpha>("pressedAlpha");
}

}  // namespace game
