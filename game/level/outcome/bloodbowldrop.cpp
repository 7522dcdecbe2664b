/*
 * Looks at no tag: whatever enters, the shared inventory's `bloodbowlinhand` object being active
 * is the one condition for showing `btn`.
 */
#include "game/level/outcome/bloodbowldrop.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/inventory.hpp"

namespace game {

void bloodbowldrop::onTriggerEnter(orca::Collider&) {
  inventory& inv = orca::must(inventory::instamce);
  if (inv.bloodbowlinhand->activeSelf()) btn->setActive(true);
}

void describe_bloodbowldrop() { orca::describe<bloodbowldrop>("bloodbowldrop").field<&bloodbowldrop::btn>("btn"); }

}  // namespace game
