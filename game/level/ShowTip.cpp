/*
 * Flips a flag on key presses in update and reads it again whenever the GUI is drawn.
 */
#include "game/level/ShowTip.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/gui.hpp"

namespace game {

void ShowTip::update() {
  if (orca::Input::getKeyDown(orca::KeyCode::H)) show = !show;
}

void ShowTip::onGUI() {
  if (!show) return;
  const orca::Screen& s = orca::engine().screen;
  // Measured from the far corner: a 1280 by 720 screen puts the picture at (965, 285).
  orca::Gui::drawTexture({static_cast<float>(s.width - 315), static_cast<float>(s.height - 435), 320, 282}, tip);
}

void describe_ShowTip() { orca::describe<ShowTip>("ShowTip").field<&ShowTip::tip>("tip").field<&ShowTip::show>("show"); }

}  // namespace game
