/*
 * Holds the curtain's two halves; started together, the hold runs alongside the 1-second rise, not
 * after it.
 */
#include "game/ui/image_curtain.hpp"

namespace game {

void beginCurtain(orca::Image& image) { image.crossFadeAlpha(1.0f, 1.0f); }

orca::Co curtainWait(orca::Ref<orca::Image> image, float hold, std::function<void()> atClear) {
  co_await orca::waitSeconds(hold);
  image->setAlpha(1.0f);
  image->crossFadeAlpha(0.0f, 2.0f);
  if (atClear) atClear();
}

}  // namespace game
