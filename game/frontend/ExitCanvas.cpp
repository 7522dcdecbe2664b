/*
 * Guards a single close action: while any of the three buttons is active, a press changes nothing.
 * Otherwise the canvas and camera go off first and the controls return last, through the
 * HUD_PopupManager that gameManager has to carry.
 */
#include "game/frontend/ExitCanvas.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void ExitCanvas::CanvasClose() {
  if (btn->activeSelf() || btn1->activeSelf() || btn2->activeSelf()) return;
  canvas->setActive(false);
  cam->setActive(false);
  orca::must(gameManager->getComponent<HUD_PopupManager>()).onshowcontrol();
}

void describe_ExitCanvas() {
  orca::describe<ExitCanvas>("ExitCanvas")
      .field<&ExitCanvas::btn>("btn")
      .field<&ExitCanvas::btn1>("btn1")
      .field<&ExitCanvas::btn2>("btn2")
      .field<&ExitCanvas::canvas>("canvas")
      .field<&ExitCanvas::cam>("cam")
      .field<&ExitCanvas::gameManager>("gameManager")
      .op("CanvasClose", &ExitCanvas::CanvasClose);
}

}  // namespace game
