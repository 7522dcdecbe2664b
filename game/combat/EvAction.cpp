/*
 * Registers each enumerator by name and number; the numbers must match those in the header.
 */
#include "game/combat/EvAction.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_EvAction() {
  orca::describeEnum<EvAction>("EvAction", {{"Spawn", 0}, {"Enable", 1}, {"Delete", 2}, {"None", 3}});
}

}  // namespace game
