/*
 * Gives the reflection the names and numbers of the combat enumerations. The pairs are written by
 * hand and repeat the values in the header, so an enumerator added or renumbered there has to be
 * changed here as well.
 */
#include "game/combat/combat_enums.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_combat_enums() {
  orca::describeEnum<ItType>("ItType", {{"Usable", 0}, {"Equipment", 1}});
  orca::describeEnum<EqType>("EqType", {{"Weapon", 0}, {"Armor", 1}, {"Accessory", 2}, {"Headgear", 3},
                                        {"Gloves", 4}, {"Boots", 5}});
  orca::describeEnum<whileAtk>("whileAtk", {{"MeleeFwd", 0}, {"Immobile", 1}, {"WalkFree", 2}});
  orca::describeEnum<BSpawnType>("BSpawnType", {{"FromPlayer", 0}, {"AtMouse", 1}});
  orca::describeEnum<AtkType>("AtkType", {{"Physic", 0}, {"Magic", 1}});
  orca::describeEnum<Elementala>("Elementala", {{"Normal", 0}, {"Fire", 1}, {"Ice", 2}, {"Earth", 3},
                                                {"Lightning", 4}});
}

}  // namespace game
