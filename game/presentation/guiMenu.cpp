/*
 * Draws the wave panel and lets the pointer move the chosen sphere. onGUI turns the toolbar index
 * into a sphere, edits that sphere's LineWave in place and stores the sphere in activeSphere.
 * update drags whatever activeSphere holds, so dragging has no effect until onGUI has run once,
 * and a new choice counts from the end of that pass.
 */
#include "game/presentation/guiMenu.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/gui.hpp"
#include "game/presentation/LineWave.hpp"

namespace game {

using orca::Gui;
using orca::Rect;

void guiMenu::update() {
  if (!orca::Input::getMouseButton(1) || !activeSphere) return;
  orca::Transform& axes = cam->transform();
  const float dx = orca::Input::getAxis("Mouse X") * 0.5f, dy = orca::Input::getAxis("Mouse Y") * 0.5f;
  orca::Transform& s = activeSphere->transform();
  // Moving along the camera's right and up axes keeps the sphere's depth in the view unchanged,
  // whichever way the camera looks.
  s.setPosition(s.position() + axes.right() * dx + axes.up() * dy);
}

void guiMenu::onGUI() {
  const float W = static_cast<float>(orca::engine().screen.width), H = static_cast<float>(orca::engine().screen.height);
  const float gW = guiWidth, gH = guiHeight;
  // The panel hangs from the bottom right corner. With the default 200 by 150 panel on an 800 by
  // 600 screen, the toolbar starts at (600, 470) and is 170 wide.
  tgInt = Gui::toolbar({W - gW, H - gH + 20, gW - 30, 30}, tgInt, tbContent);
  orca::GameObject* sphere = selected();
  LineWave& wave = *orca::Ref<LineWave>(sphere ? sphere->getComponent<LineWave>() : nullptr);
  wave.freq = Gui::horizontalSlider({W - gW + 40, H - gH + 65, gW - 70, 20}, wave.freq, 0, 20);
  wave.warpRandom = Gui::horizontalSlider({W - gW + 30, H - gH + 85, gW - 60, 20}, wave.warpRandom, 0, 20);
  wave.walkAuto = Gui::horizontalSlider({W - gW + 50, H - gH + 105, gW - 80, 20}, wave.walkAuto, -80, 80);
  // The range runs from 15 to 0, the reverse of the other sliders.
  wave.amp = Gui::verticalSlider({W - 20, H - gH + 20, 20, gH - 30}, wave.amp, 15, 0);
  wave.spiral = Gui::toggle({W - gW, H - gH + 120, gW / 3, 20}, wave.spiral, "Spiral");
  Gui::label({0.44f * W, H - 35, 150, 20}, "  Mouse1: CamOrbit");
  Gui::label({0.44f * W, H - 20, 150, 20}, "Mouse2: MoveSpheres");
  Gui::label({W - gW, H - gH + 60, 50, 20}, "Freq.");
  Gui::label({W - gW, H - gH + 80, 50, 20}, "Var.");
  Gui::label({W - gW, H - gH + 100, 50, 20}, "Speed.");
  Gui::label({W - gW + 140, H - gH + 120, 50, 20}, "Amp.");
  activeSphere = sphere;
}

orca::GameObject* guiMenu::selected() const {
  switch (tgInt) {
    case 0: return sphere1.get();
    case 1: return sphere2.get();
    case 2: return sphere3.get();
    // tgInt is also a described field, so it can hold a number that no tab has.
    default: return nullptr;
  }
}

void describe_guiMenu() {
  orca::describe<guiMenu>("guiMenu")
      .field<&guiMenu::sphere1>("sphere1")
      .field<&guiMenu::sphere2>("sphere2")
      .field<&guiMenu::sphere3>("sphere3")
      .field<&guiMenu::cam>("cam")
      .field<&guiMenu::guiWidth>("guiWidth")
      .field<&guiMenu::guiHeight>("guiHeight")
      .field<&guiMenu::tbContent>("tbContent")
      .field<&guiMenu::tgInt>("tgInt");
}

}  // namespace game
