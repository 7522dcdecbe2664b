/*
 * Looks the animation up once in start and plays it on each trigger entry, without checking what
 * entered.
 */
#include "game/ui/AnimationPlayer.hpp"

#include "engine/anim/animation.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void AnimationPlayer::start() { anim_ = obj->getComponent<orca::Animation>(); }

// The cast gives null if anim_ is empty or holds another component type.
void AnimationPlayer::onTriggerEnter(orca::Collider&) { orca::must(dynamic_cast<orca::Animation*>(anim_.get())).play(); }

void describe_AnimationPlayer() {
  orca::describe<AnimationPlayer>("AnimationPlayer").field<&AnimationPlayer::obj>("obj");
}

}  // namespace game
