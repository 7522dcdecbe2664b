/*
 * Enables an animator at start and leaves the win to a timed sequence, with no condition in
 * between.
 */
#include "game/level/outcome/Lvl4scr.hpp"

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void Lvl4scr::start() {
  orca::must(flaganimator->getComponent<orca::Animator>()).setEnabled(true);
  startSequence(ceremony());
}

orca::Co Lvl4scr::ceremony() {
  // A fixed wait, not tied to the end of the animation, so a change to the clip's length needs a
  // matching change here.
  co_await orca::waitSeconds(12);
  orca::must(gamemanager->getComponent<GameManager>()).onSuccess();
}

void describe_Lvl4scr() {
  orca::describe<Lvl4scr>("Lvl4scr").field<&Lvl4scr::flaganimator>("flaganimator").field<&Lvl4scr::gamemanager>("gamemanager");
}

}  // namespace game
