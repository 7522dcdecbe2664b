/*
 * Leads from a trigger to the level's win in three steps: entry shows the button if the item is
 * active, the press swaps the figures, and a timed sequence shows the scene and reports the
 * result.
 */
#include "game/level/outcome/lastmission.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void lastmission::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player") && lastitem->activeSelf()) lastbtn->setActive(true);
}

void lastmission::lastbtnn() {
  lastbtn->setActive(false);
  // A list with fewer than two figures skips the swap, but the ending still plays and wins.
  if (bro.size() >= 2) {
    bro[0]->setActive(false);
    bro[1]->setActive(true);
  }
  startSequence(ending());
}

orca::Co lastmission::ending() {
  story::hideControls();
  cutscene->setActive(true);
  co_await orca::waitSeconds(waittime);
  cutscene->setActive(false);
  story::eventCameraOn();
  story::succeed();
  story::completeTask("13");
}

void describe_lastmission() {
  orca::describe<lastmission>("lastmission")
      .field<&lastmission::lastitem>("lastitem")
      .field<&lastmission::lastbtn>("lastbtn")
      .field<&lastmission::bro>("bro")
      .field<&lastmission::cutscene>("cutscene")
      .field<&lastmission::waittime>("waittime")
      .op("lastbtnn", &lastmission::lastbtnn);
}

}  // namespace game
