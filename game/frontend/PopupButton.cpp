/*
 * Only switches the object on, so `popup` must be set before the button is pressed.
 */
#include "game/frontend/PopupButton.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void PopupButton::Open() { popup->setActive(true); }

void describe_PopupButton() {
  orca::describe<PopupButton>("PopupButton").field<&PopupButton::popup>("popup").op("Open", &PopupButton::Open);
}

}  // namespace game
