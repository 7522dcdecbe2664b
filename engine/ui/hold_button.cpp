/*
 * Turns left-button presses and releases into one onDown and one onUp per hold, with held_ pairing
 * the two.
 */
#include "engine/ui/hold_button.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void HoldButton::awake() {
  Selectable::awake();
  onDown.setOwner(this, "onDown");
  onUp.setOwner(this, "onUp");
}

void HoldButton::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (e.button != PointerButton::Left || !isInteractable() || held_) return;
  held_ = true;
  onDown.invoke();
}

void HoldButton::onPointerUp(PointerEvent& e) {
  Selectable::onPointerUp(e);
  // Interactability is not checked here, so a button disabled in mid-hold still sends onUp when
  // the release arrives.
  if (e.button != PointerButton::Left || !held_) return;
  held_ = false;
  onUp.invoke();
}

void describe_HoldButton() {
  describe<HoldButton>("HoldButton")
      .base<Selectable>()
      .field<&HoldButton::onDown>("onDown")
      .field<&HoldButton::onUp>("onUp");
}

}  // namespace orca
