/*
 * Polls F5 and chooses the new mode from the screen's current state rather than a stored flag, so
 * it stays in step when something else changes the mode.
 */
#include "game/frontend/FullScreenOption.hpp"

#include "engine/input/input.hpp"
#include "engine/input/screen_control.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void FullScreenOption::update() {
  using orca::ScreenControl;
  if (!orca::Input::getKeyDown(orca::KeyCode::F5)) return;
  if (ScreenControl::fullScreen()) {
    ScreenControl::setResolution(1280, 720, false, 0);
  } else {
    const orca::Resolution display = ScreenControl::currentResolution();
    ScreenControl::setResolution(display.width, display.height, true, 0);
  }
}

void describe_FullScreenOption() { orca::describe<FullScreenOption>("FullScreenOption"); }

}  // namespace game
