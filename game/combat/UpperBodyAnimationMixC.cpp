/*
 * At start, finds the model's legacy animation and ties the listed clips to the upper-body bone,
 * matching them to animation states by clip name.
 */
#include "game/combat/UpperBodyAnimationMixC.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void UpperBodyAnimationMixC::start() {
  if (!mainModel) mainModel = orca::must(gameObject().getComponent<orca::Status>()).mainModel;
  orca::Animation& legacy = orca::must(mainModel->getComponent<orca::Animation>());
  for (auto& clip : animationFile) {
    // The first empty slot ends the list, so clips placed after a gap are not limited.
    if (!clip) break;
    // A clip the model's animation has no state for is skipped.
    if (orca::AnimationState* s = legacy.state(clip->name)) s->addMixingTransform(upperBody->transform());
  }
}

void describe_UpperBodyAnimationMixC() {
  orca::describe<UpperBodyAnimationMixC>("UpperBodyAnimationMixC")
      .field<&UpperBodyAnimationMixC::mainModel>("mainModel")
      .field<&UpperBodyAnimationMixC::upperBody>("upperBody")
      .field<&UpperBodyAnimationMixC::animationFile>("animationFile");
}

}  // namespace game
