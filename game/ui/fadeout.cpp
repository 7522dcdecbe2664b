/*
 * Runs an image from opaque to clear on each enable.
 */
#include "game/ui/fadeout.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void fadeout::onEnable() {
  orca::log("Faderin");
  fadeimage->setAlpha(1.0f);
  FAdeimagein();
}

// Fades towards 0 despite its name, as FadeoutImage does; the two differ only in time, 0.4 against
// 2 seconds.
void fadeout::FAdeimagein() { fadeimage->crossFadeAlpha(0.0f, 0.4f); }

void fadeout::FadeoutImage() {
  orca::log("Faderout");
  fadeimage->crossFadeAlpha(0.0f, 2.0f);
}

void describe_fadeout() {
  orca::describe<fadeout>("fadeout")
      .field<&fadeout::fadeimage>("fadeimage")
      .op("FAdeimagein", &fadeout::FAdeimagein)
      .op("FadeoutImage", &fadeout::FadeoutImage);
}

}  // namespace game
