/*
 * Asks the HUD's fader for the cover in start and leaves the clearing to a sequence.
 */
#include "game/ui/Fadercall.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/screen_fader.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void Fadercall::start() {
  hud->fader->fadeIn(1.0f);
  startSequence(waiit());
}

orca::Co Fadercall::waiit() {
  // Equal to the 1.0 given to fadeIn in start; keep the two in step.
  co_await orca::waitSeconds(1.0f);
  hud->fader->fadeOut(1.0f);
}

void describe_Fadercall() {
  orca::describe<Fadercall>("Fadercall").field<&Fadercall::hud>("hud").op("waiit", &Fadercall::waiit);
}

}  // namespace game
