/*
 * Swaps two objects under cover of an image, using the shared curtain helpers. The image is made
 * clear on enable and again on start, and fadein both raises the curtain and starts the wait.
 */
#include "game/ui/godzillafadein.hpp"

#include "engine/reflect/describe.hpp"
#include "game/ui/image_curtain.hpp"

namespace game {

void godzillafadein::onEnable() { imagefade->setAlpha(0.0f); }

void godzillafadein::start() { imagefade->setAlpha(0.0f); }

void godzillafadein::fadein() {
  beginCurtain(*imagefade);
  startSequence(WAiting());
}

orca::Co godzillafadein::WAiting() {
  orca::Ref<godzillafadein> self(this);
  // Runs after the kHold wait of 1 second, the same time the curtain takes to rise, so the swap
  // happens under full cover.
  return curtainWait(imagefade, kHold, [self] {
    self->kong->setActive(true);
    self->godzilla->setActive(false);
  });
}

void describe_godzillafadein() {
  using F = godzillafadein;
  orca::describe<F>("godzillafadein")
      .field<&F::imagefade>("imagefade")
      .field<&F::godzilla>("godzilla")
      .field<&F::kong>("kong")
      .op("fadein", &F::fadein)
      .op("WAiting", &F::WAiting);
}

}  // namespace game
