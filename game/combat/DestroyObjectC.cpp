/*
 * The delay is read once at start, so changing `duration` later does not move the removal.
 */
#include "game/combat/DestroyObjectC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void DestroyObjectC::start() { orca::engine().destroy(&gameObject(), duration); }

void describe_DestroyObjectC() {
  orca::describe<DestroyObjectC>("DestroyObjectC").field<&DestroyObjectC::duration>("duration");
}

}  // namespace game
