/*
 * Offers a button while the player is in the volume; its press switches the audio and starts
 * `help`, a timed sequence that carries the scene to the win over later frames.
 */
#include "game/level/outcome/followeroff.hpp"

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void followeroff::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) policebtn->setActive(true);
}

void followeroff::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) policebtn->setActive(false);
}

void followeroff::policesound() {
  gameplaymusic->stop();
  policesoundobj->play();
  // Hidden by the press itself, since the player is still inside and no exit has come to do it.
  policebtn->setActive(false);
  startSequence(help());
}

orca::Co followeroff::help() {
  // Three equal waits pace the scene: the dance at 3 seconds, the swap of `pedosit` for `pedorun`
  // at 6, the moral and success at 9.
  co_await orca::waitSeconds(3);
  orca::must(myplayer->getComponent<orca::Animator>()).play("SkiDanceLoop");
  co_await orca::waitSeconds(3);
  pedosit->setActive(false);
  pedorun->setActive(true);
  // Cleared before the last wait, so the timer flag is already off during the final three seconds.
  orca::must(LevelManager::instance).UseTimer = false;
  co_await orca::waitSeconds(3);
  moral->setActive(true);
  story::succeed();
}

void describe_followeroff() {
  orca::describe<followeroff>("followeroff")
      .field<&followeroff::policebtn>("policebtn")
      .field<&followeroff::gameplaymusic>("gameplaymusic")
      .field<&followeroff::policesoundobj>("policesoundobj")
      .field<&followeroff::myplayer>("myplayer")
      .field<&followeroff::pedosit>("pedosit")
      .field<&followeroff::pedorun>("pedorun")
      .field<&followeroff::moral>("moral")
      .op("policesound", &followeroff::policesound);
}

}  // namespace game
