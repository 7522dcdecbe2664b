/*
 * A "crate" entering the trigger writes straight to the shared HUD manager and then to the truck's
 * body.
 */
#include "game/props/truckload.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void truckload::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("crate")) return;
  HUD_PopupManager& hud = orca::must(HUD_PopupManager::Instance);
  // Hiding comes first, so whatever it switches off, the popup and its canvas end up on.
  hud.onHideHUD();
  hud.LevelFailPopup->setActive(true);
  hud.PopCanvas->setEnabled(true);
  // This component never lowers the drag again.
  orca::must(car->getComponent<orca::Rigidbody>()).drag = 10;
}

void describe_truckload() { orca::describe<truckload>("truckload").field<&truckload::car>("car"); }

}  // namespace game
