/*
 * Switches a gun on and off as the player stays in or leaves a trigger volume, ignoring objects
 * without the "Player" tag. Both handlers need a `firebullet` on the gun's own object.
 */
#include "game/creatures/tankdamage.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/firebullet.hpp"

namespace game {

void tankdamage::onTriggerStay(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  gun->setActive(true);
  orca::must(gun->getComponent<firebullet>()).enable = false;
}

void tankdamage::onTriggerExit(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  gun->setActive(false);
  orca::must(gun->getComponent<firebullet>()).enable = true;
}

void describe_tankdamage() { orca::describe<tankdamage>("tankdamage").field<&tankdamage::gun>("gun"); }

}  // namespace game
