/*
 * Plays a cash withdrawal as a short scene: the button starts both animations and reveals the
 * money, then a timed sequence clears the screen. Both `atm` and `dummy` need an `Animator`.
 */
#include "game/economy/atmdraw.hpp"

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void atmdraw::btnmoney() {
  orca::must(atm->getComponent<orca::Animator>()).setTrigger("money");
  orca::must(dummy->getComponent<orca::Animator>()).setTrigger("pick");
  money->setActive(true);
  startSequence(exitatm());
}

orca::Co atmdraw::exitatm() {
  co_await orca::waitSeconds(2);
  // `money` is not hidden here, so it stays visible afterwards.
  canatm->setActive(false);
  dollar->setActive(false);
}

void describe_atmdraw() {
  orca::describe<atmdraw>("atmdraw")
      .field<&atmdraw::atm>("atm")
      .field<&atmdraw::canatm>("canatm")
      .field<&atmdraw::dollar>("dollar")
      .field<&atmdraw::dummy>("dummy")
      .field<&atmdraw::money>("money")
      .op("btnmoney", &atmdraw::btnmoney)
      .op("exitatm", &atmdraw::exitatm);
}

}  // namespace game
