/*
 * fadein begins the curtain on the image and starts WAiting, which hands curtainWait a callback
 * that swaps the two objects.
 */
#include "game/ui/FadeInOut.hpp"

#include "engine/reflect/describe.hpp"
#include "game/ui/image_curtain.hpp"

namespace game {

// Runs on each enable, so an image left partly covered by a cut-off fade is cleared.
void FadeInOut::onEnable() { imagefade->setAlpha(0.0f); }

void FadeInOut::start() { imagefade->setAlpha(0.0f); }

void FadeInOut::fadein() {
  beginCurtain(*imagefade);
  startSequence(WAiting());
}

orca::Co FadeInOut::WAiting() {
  // The callback runs after this function has returned, so it holds a Ref rather than a bare this.
  orca::Ref<FadeInOut> self(this);
  return curtainWait(imagefade, kHold, [self] {
    self->godzilla->setActive(true);
    self->kong->setActive(false);
  });
}

void describe_FadeInOut() {
  using F = FadeInOut;
  orca::describe<F>("FadeInOut")
      .field<&F::imagefade>("imagefade")
      .field<&F::godzilla>("godzilla")
      .field<&F::kong>("kong")
      .op("fadein", &F::fadein)
      .op("WAiting", &F::WAiting);
}

}  // namespace game
