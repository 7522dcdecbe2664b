/*
 * Fades an image in over 0.4 seconds on each enable; FadeoutImage is the slower way back, taking 2
 * seconds.
 */
#include "game/ui/fadein.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void fadein::onEnable() {
  orca::log("Faderin");
  // Clears the image first, so the fade starts from 0 even after an earlier showing.
  fadeimage->setAlpha(0.0f);
  FAdeimagein();
}

void fadein::FAdeimagein() { fadeimage->crossFadeAlpha(1.0f, 0.4f); }

void fadein::FadeoutImage() {
  orca::log("Faderout");
  fadeimage->crossFadeAlpha(0.0f, 2.0f);
}

void describe_fadein() {
  orca::describe<fadein>("fadein")
      .field<&fadein::fadeimage>("fadeimage")
      .op("FAdeimagein", &fadein::FAdeimagein)
      .op("FadeoutImage", &fadein::FadeoutImage);
}

}  // namespace game
