/*
 * Only registers the public settings for reflection; the private controller reference is not among
 * them, and no fall is measured here.
 */
#include "game/combat/FallDamage.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_FallDamage() {
  orca::describe<FallDamage>("FallDamage")
      .field<&FallDamage::enable>("enable")
      .field<&FallDamage::minSurviveFall>("minSurviveFall")
      .field<&FallDamage::damageForSeconds>("damageForSeconds")
      .field<&FallDamage::surviveHeight>("surviveHeight")
      .field<&FallDamage::hitEffect>("hitEffect");
}

}  // namespace game
