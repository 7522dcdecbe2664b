/*
 * Writes one speed to the states of the listed clips, once, so later changes to `speed` have no
 * effect. Without a model it logs a message and stops.
 */
#include "game/combat/SetAnimationSpeedC.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void SetAnimationSpeedC::start() {
  orca::GameObject* m = model.get();
  if (!m) {
    orca::log("Please assign the model");
    return;
  }
  orca::Animation& legacy = orca::must(m->getComponent<orca::Animation>());
  // Empty entries, such as the single default one, and clips the animation has no state for are
  // passed over.
  for (auto& clip : animations)
    if (clip)
      if (orca::AnimationState* s = legacy.state(clip->name)) s->speed = speed;
}

void describe_SetAnimationSpeedC() {
  orca::describe<SetAnimationSpeedC>("SetAnimationSpeedC")
      .field<&SetAnimationSpeedC::model>("model")
      .field<&SetAnimationSpeedC::animations>("animations")
      .field<&SetAnimationSpeedC::speed>("speed");
}

}  // namespace game
