/*
 * Starts a new sequence every frame, so many of them overlap during the one-second wait. They all
 * share the `random` field instead of each keeping its own index.
 */
#include "game/frontend/LoadingImageAnimation.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void LoadingImageAnimation::update() {
  random = orca::Random::range(0, static_cast<int>(loadingimage.size()));
  orca::log(std::to_string(random));
  startSequence(imagespwan());
}

orca::Co LoadingImageAnimation::imagespwan() {
  picture(random).setEnabled(true);
  co_await orca::waitSeconds(1.0f);
  // Looked up afresh after the wait: a sequence that switched on picture 2 switches off picture 0
  // if `random` is 0 by then.
  orca::Image& last = picture(random);
  last.crossFadeAlpha(0.0f, 2.0f);
  last.setEnabled(false);
}

orca::Image& LoadingImageAnimation::picture(int i) const {
  // An empty list throws here, whatever index was drawn.
  if (i < 0 || i >= static_cast<int>(loadingimage.size())) throw orca::MissingReference(&loadingimage);
  return *loadingimage[static_cast<size_t>(i)];
}

void describe_LoadingImageAnimation() {
  orca::describe<LoadingImageAnimation>("LoadingImageAnimation")
      .field<&LoadingImageAnimation::loadingimage>("loadingimage")
      .field<&LoadingImageAnimation::random>("random")
      .op("imagespwan", &LoadingImageAnimation::imagespwan);
}

}  // namespace game
