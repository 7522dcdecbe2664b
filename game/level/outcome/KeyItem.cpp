/*
 * Reacts to the tagged player by raising a flag on another component, which reads it when the
 * player gets there.
 */
#include "game/level/outcome/KeyItem.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/outcome/Lvl6scr.hpp"

namespace game {

void KeyItem::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  destination->go = true;
  // The HUD item is optional, while the destination has to be assigned.
  if (carried) carried->setActive(true);
  gameObject().setActive(false);
}

void describe_KeyItem() {
  orca::describe<KeyItem>("KeyItem").field<&KeyItem::destination>("destination").field<&KeyItem::carried>("carried");
}

}  // namespace game
