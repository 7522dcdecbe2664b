/*
 * Halts a tagged walker on entry by switching off its movement component and playing an idle
 * state.
 */
#include "game/level/outcome/stop_kids.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void stop_kids::onTriggerEnter(orca::Collider& other) {
  if (!story::tagged(other, "ped")) return;
  orca::GameObject& kid = other.gameObject();
  // The mover is disabled first, so it no longer drives the figure once idle plays; both
  // components must be present.
  orca::must(kid.getComponent<NM_MoveToDes>()).setEnabled(false);
  orca::must(kid.getComponent<orca::Animator>()).play("HumanoidIdle");
}

void describe_stop_kids() { orca::describe<stop_kids>("stop_kids"); }

}  // namespace game
