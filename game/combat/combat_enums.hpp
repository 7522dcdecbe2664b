// The enumerations of the combat records: item kinds, equipment slots, how a fighter moves
// while attacking, where a skill appears, attack kinds and elements.
#pragma once

namespace game {

enum class ItType { Usable = 0, Equipment = 1 };
enum class EqType { Weapon = 0, Armor = 1, Accessory = 2, Headgear = 3, Gloves = 4, Boots = 5 };
enum class whileAtk { MeleeFwd = 0, Immobile = 1, WalkFree = 2 };
enum class BSpawnType { FromPlayer = 0, AtMouse = 1 };
enum class AtkType { Physic = 0, Magic = 1 };
enum class Elementala { Normal = 0, Fire = 1, Ice = 2, Earth = 3, Lightning = 4 };

void describe_combat_enums();

}  // namespace game
