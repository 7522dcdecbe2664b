/*
 * Registers the fight values with the engine's reflection under their field names, as a record
 * that components can hold as a field.
 */
#include "game/combat/StatusParam.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_StatusParam() {
  orca::describeRecord<StatusParam>("StatusParam")
      .field<&StatusParam::atk>("atk")
      .field<&StatusParam::def>("def")
      .field<&StatusParam::matk>("matk")
      .field<&StatusParam::mdef>("mdef")
      .field<&StatusParam::maxHealth>("maxHealth")
      .field<&StatusParam::maxMana>("maxMana");
}

}  // namespace game
