/*
 * Start launches a single sequence that waits and then moves the scene on from talk to quiz.
 */
#include "game/level/outcome/Lvl3scr.hpp"

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelStartCutscene.hpp"

namespace game {

void Lvl3scr::start() { startSequence(talk()); }

orca::Co Lvl3scr::talk() {
  co_await orca::waitSeconds(12);
  // Only the animation is switched off; the teacher object itself stays active.
  orca::must(teacher->getComponent<orca::Animator>()).setEnabled(false);
  quizgame->setActive(true);
  // The cutscene component has to be on the camera already, as it is enabled here and not added.
  orca::must(cam->getComponent<LevelStartCutscene>()).setEnabled(true);
}

void describe_Lvl3scr() {
  orca::describe<Lvl3scr>("Lvl3scr")
      .field<&Lvl3scr::quizgame>("quizgame")
      .field<&Lvl3scr::teacher>("teacher")
      .field<&Lvl3scr::cam>("cam");
}

}  // namespace game
