/*
 * Registers the list of player records, which begins with three default entries.
 */
#include "game/combat/CharacterDataC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_CharacterDataC() {
  orca::describe<CharacterDataC>("CharacterDataC")
      .field<&CharacterDataC::player>("player");
}

}  // namespace game
