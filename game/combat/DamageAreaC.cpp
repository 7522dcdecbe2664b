/*
 * Passes damage to the player's Status on trigger entry; staying inside adds no further hit.
 */
#include "game/combat/DamageAreaC.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void DamageAreaC::onTriggerEnter(orca::Collider& other) {
  orca::GameObject& o = other.gameObject();
  if (!o.compareTag("Player")) return;
  // The search includes parents, so the tagged collider may sit below the object that holds the
  // Status.
  orca::must(o.getComponentInParent<orca::Status>()).OnDamage(damage, 0);
}

void describe_DamageAreaC() { orca::describe<DamageAreaC>("DamageAreaC").field<&DamageAreaC::damage>("damage"); }

}  // namespace game
