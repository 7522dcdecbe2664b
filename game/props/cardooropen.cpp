/*
 * Fires an animator trigger on a referenced door object when a collider tagged "Player" enters,
 * and offers a delayed closing sequence as a reflected op.
 */
#include "game/props/cardooropen.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void cardooropen::onTriggerEnter(orca::Collider& other) {
  orca::log("asdsd");
  // The animator is looked up at each use and required through must, so dummy needs to carry one.
  if (other.gameObject().compareTag("Player")) orca::must(dummy->getComponent<orca::Animator>()).setTrigger("carin");
}

orca::Co cardooropen::bandho() {
  co_await orca::waitSeconds(4.0f);
  orca::must(dummy->getComponent<orca::Animator>()).setTrigger("doorclose");
}

void describe_cardooropen() {
  orca::describe<cardooropen>("cardooropen").field<&cardooropen::dummy>("dummy").op("bandho", &cardooropen::bandho);
}

}  // namespace game
