/*
 * Draws one slider that edits walkAuto directly on the LineWaveCollider found on waveSphere.
 */
#include "game/presentation/guiE3.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/gui.hpp"
#include "game/presentation/LineWaveCollider.hpp"

namespace game {

void guiE3::onGUI() {
  const float W = static_cast<float>(orca::engine().screen.width), H = static_cast<float>(orca::engine().screen.height);
  LineWaveCollider& wave = *orca::Ref<LineWaveCollider>(waveSphere->getComponent<LineWaveCollider>());
  // On a 1000 by 600 screen the slider starts at (400, 580) and is 200 wide. Negative values
  // reverse the travel.
  wave.walkAuto = orca::Gui::horizontalSlider({0.4f * W, H - 20, 0.2f * W, 10}, wave.walkAuto, -7, 7);
}

void describe_guiE3() { orca::describe<guiE3>("guiE3").field<&guiE3::waveSphere>("waveSphere"); }

}  // namespace game
