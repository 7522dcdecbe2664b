/*
 * Turns pointer events into a virtual key hold; held_ pairs a press with a single release, made
 * when the pointer goes up or the button is disabled.
 */
#include "engine/kits/car/CarButton.hpp"

#include "engine/input/virtual_input.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void CarButton::onDisable() {
  // Without this the key would stay down if the button is disabled mid-press.
  if (held_) VirtualInput::releaseKey(key);
  held_ = false;
}

void CarButton::onPointerDown(PointerEvent&) {
  if (held_ || key == KeyCode::None) return;
  held_ = true;
  VirtualInput::pressKey(key);
}

void CarButton::onPointerUp(PointerEvent&) {
  if (!held_) return;
  held_ = false;
  VirtualInput::releaseKey(key);
}

void describe_CarButton() { describe<CarButton>("CarButton").field<&CarButton::key>("key"); }

}  // namespace orca
