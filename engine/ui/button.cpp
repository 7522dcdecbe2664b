/*
 * Runs a button's click listeners: a left pointer click and the registered Press operation both
 * end in press(), which does nothing while the button is not interactable.
 */
#include "engine/ui/button.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void Button::awake() {
  Selectable::awake();
  onClick.setOwner(this, "onClick");
}

void Button::onPointerClick(PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  press();
}

void Button::press() {
  if (!isInteractable()) return;
  onClick.invoke();
}

void describe_Button() {
  describe<Button>("Button").base<Selectable>().field<&Button::onClick>("onClick").op("Press", &Button::press);
}

}  // namespace orca
