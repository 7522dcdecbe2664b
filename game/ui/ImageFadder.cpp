/*
 * Uses the same curtain helpers as FadeInOut, but swaps nothing behind the cover.
 */
#include "game/ui/ImageFadder.hpp"

#include "engine/reflect/describe.hpp"
#include "game/ui/image_curtain.hpp"

namespace game {

void ImageFadder::onEnable() { imagefade->setAlpha(0.0f); }

void ImageFadder::fadein() {
  beginCurtain(*imagefade);
  startSequence(WAiting());
}

// An ordinary function that passes on curtainWait's sequence; the null callback means there is no
// work to do during the wait.
orca::Co ImageFadder::WAiting() { return curtainWait(imagefade, kHold, nullptr); }

void describe_ImageFadder() {
  orca::describe<ImageFadder>("ImageFadder")
      .field<&ImageFadder::imagefade>("imagefade")
      .op("fadein", &ImageFadder::fadein)
      .op("WAiting", &ImageFadder::WAiting);
}

}  // namespace game
