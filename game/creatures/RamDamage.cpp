/*
 * Takes health from a status on this object or a parent when a collider tagged "Player" enters the
 * trigger.
 */
#include "game/creatures/RamDamage.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void RamDamage::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  const double now = orca::engine().time.time;
  // An entry inside the cooldown leaves `lastRam_` alone, so it doesn't prolong the wait.
  if (now - lastRam_ < cooldown) return;
  lastRam_ = now;
  orca::must(gameObject().getComponentInParent<orca::Status>()).health -= damage;
}

void describe_RamDamage() {
  orca::describe<RamDamage>("RamDamage").field<&RamDamage::damage>("damage").field<&RamDamage::cooldown>("cooldown");
}

}  // namespace game
