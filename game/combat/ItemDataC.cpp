/*
 * Registers the two item lists for reflection; the fields of their records are not described here.
 */
#include "game/combat/ItemDataC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_ItemDataC() {
  orca::describe<ItemDataC>("ItemDataC")
      .field<&ItemDataC::usableItem>("usableItem")
      .field<&ItemDataC::equipment>("equipment");
}

}  // namespace game
