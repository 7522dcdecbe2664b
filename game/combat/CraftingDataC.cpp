/*
 * Registers the list of crafting records, which begins with three default entries.
 */
#include "game/combat/CraftingDataC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_CraftingDataC() {
  orca::describe<CraftingDataC>("CraftingDataC")
      .field<&CraftingDataC::craftingData>("craftingData");
}

}  // namespace game
