/*
 * A trigger entry sets off the animation and starts a sequence that swaps the gameplay view for
 * the cut-in camera and back. The handler does not wait for it and returns while the two seconds
 * run.
 */
#include "game/level/help.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void help::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("wife")) return;
  orca::must(dummy->getComponent<orca::Animator>()).setTrigger("scare");
  startSequence(cutin());
}

orca::Co help::cutin() {
  cutcam->setActive(true);
  mbcontrols->setActive(false);
  vcontrols->setActive(false);
  others->setActive(false);
  co_await orca::waitSeconds(2.0f);
  // Mirrors the four switches before the wait; a group added there needs its counterpart here, or
  // it stays hidden after the cut-in.
  cutcam->setActive(false);
  mbcontrols->setActive(true);
  vcontrols->setActive(true);
  others->setActive(true);
}

void describe_help() {
  orca::describe<help>("help")
      .field<&help::dummy>("dummy")
      .field<&help::cutcam>("cutcam")
      .field<&help::vcontrols>("vcontrols")
      .field<&help::mbcontrols>("mbcontrols")
      .field<&help::others>("others");
}

}  // namespace game
