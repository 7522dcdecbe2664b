/*
 * Shows a button while the player is inside the trigger and, when it is pressed, runs a timed
 * sequence. The door and its sound start at once; the task, the fade and the message follow from
 * the coroutine.
 */
#include "game/level/outcome/morguelockeddoor.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/screen_fader.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void morguelockeddoor::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) actionbtn->setActive(true);
}

void morguelockeddoor::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) actionbtn->setActive(false);
}

void morguelockeddoor::actionbtndoor() {
  actionbtn->setActive(false);
  story::cue(door, "close");
  if (doorsound) doorsound->play();
  startSequence(opening());
}

orca::Co morguelockeddoor::opening() {
  // The controls still work during this wait; they are hidden only for the dialogue. With the
  // default `dialoguetime` they return 3 + 3 = 6 seconds after the press.
  co_await orca::waitSeconds(3);
  story::completeTask(ObjectiveName);
  story::hideControls();
  if (orca::ScreenFader* fader = orca::ScreenFader::find()) {
    fader->fadeIn(0.5f);
    fader->fadeOut(0.5f);
  }
  // Without a dialogue line no message is shown, but the wait below still keeps the controls
  // hidden for `dialoguetime`.
  if (!dialogue.empty()) orca::must(HUD_PopupManager::Instance).ShowMessage(dialogue, dialoguetime);
  co_await orca::waitSeconds(dialoguetime);
  story::showControls();
}

void describe_morguelockeddoor() {
  orca::describe<morguelockeddoor>("morguelockeddoor")
      .field<&morguelockeddoor::door>("door")
      .field<&morguelockeddoor::doorsound>("doorsound")
      .field<&morguelockeddoor::actionbtn>("actionbtn")
      .field<&morguelockeddoor::ObjectiveName>("ObjectiveName")
      .field<&morguelockeddoor::dialogue>("dialogue")
      .field<&morguelockeddoor::dialoguetime>("dialoguetime")
      .op("actionbtndoor", &morguelockeddoor::actionbtndoor);
}

}  // namespace game
