/*
 * Presents a choice while the player is inside the trigger and turns the answer into a level
 * result. Entering and leaving only toggle the button; the answer handlers report success or
 * failure through the shared story helpers, and the tip runs on its own timer without touching the
 * result.
 */
#include "game/level/outcome/pedofilesidentify.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void pedofilesidentify::start() { canvass->setActive(true); }

void pedofilesidentify::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) btn->setActive(true);
}

void pedofilesidentify::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) btn->setActive(false);
}

void pedofilesidentify::rightbtn() {
  // The closing picture and the event camera are switched on before success is reported, so both
  // are already in place when the game manager handles the win.
  moralimage->setActive(true);
  story::eventCameraOn();
  story::succeed();
}

void pedofilesidentify::wrongbtn() { story::fail(); }

void pedofilesidentify::Tipp() { startSequence(showTip()); }

orca::Co pedofilesidentify::showTip() {
  Tip->setActive(true);
  co_await orca::waitSeconds(kTipSeconds);
  Tip->setActive(false);
}

void describe_pedofilesidentify() {
  orca::describe<pedofilesidentify>("pedofilesidentify")
      .field<&pedofilesidentify::canvass>("canvass")
      .field<&pedofilesidentify::btn>("btn")
      .field<&pedofilesidentify::moralimage>("moralimage")
      .field<&pedofilesidentify::Tip>("Tip")
      .op("rightbtn", &pedofilesidentify::rightbtn)
      .op("wrongbtn", &pedofilesidentify::wrongbtn)
      .op("Tipp", &pedofilesidentify::Tipp);
}

}  // namespace game
