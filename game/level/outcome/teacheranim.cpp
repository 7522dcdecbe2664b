/*
 * Caches the object's animator before starting a sequence that uses it; the five-second wait
 * happens there, so start() returns at once.
 */
#include "game/level/outcome/teacheranim.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void teacheranim::start() {
  anim = gameObject().getComponent<orca::Animator>();
  startSequence(begin());
}

orca::Co teacheranim::begin() {
  co_await orca::waitSeconds(5);
  anim->setTrigger("a");
}

void describe_teacheranim() { orca::describe<teacheranim>("teacheranim"); }

}  // namespace game
