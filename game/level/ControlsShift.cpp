/*
 * Switches the whole object that carries the button, not just the button component, so both
 * methods need SitIn to be set.
 */
#include "game/level/ControlsShift.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void ControlsShift::ShowButton() { SitIn->gameObject().setActive(true); }

void ControlsShift::HideButton() { SitIn->gameObject().setActive(false); }

void describe_ControlsShift() {
  orca::describe<ControlsShift>("ControlsShift")
      .field<&ControlsShift::SitIn>("SitIn")
      .op("ShowButton", &ControlsShift::ShowButton)
      .op("HideButton", &ControlsShift::HideButton);
}

}  // namespace game
