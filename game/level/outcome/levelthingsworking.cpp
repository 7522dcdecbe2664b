/*
 * Counts presses into `currentValue`, mirrors the count on a slider and clears the chore's objects
 * once the total is reached. All the work happens inside the press; nothing runs between presses.
 */
#include "game/level/outcome/levelthingsworking.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void levelthingsworking::starttask() {
  b = true;
  HUD_PopupManager& hud = orca::must(HUD_PopupManager::Instance);
  // With `a` false a press adds nothing, yet it still reaches the completion test below.
  if (a && currentValue != 1) {
    currentValue += kStep;
    hud.onhideControl();
    slide->setValue(currentValue);
  }
  orca::log(std::to_string(currentValue));
  orca::log(std::to_string(slide->value()));
  // Twenty steps of 0.05 may sum to just below or above 1: the test is for 1 or more.
  if (currentValue < 1) return;
  // The press that completes the work also hid the controls above, so showing them has to come
  // after that step.
  hud.onshowcontrol();
  playtask->setActive(false);
  slide->gameObject().setActive(false);
  workinganim->setActive(false);
}

void describe_levelthingsworking() {
  orca::describe<levelthingsworking>("levelthingsworking")
      .field<&levelthingsworking::feder>("feder")
      .field<&levelthingsworking::workinganim>("workinganim")
      .field<&levelthingsworking::playtask>("playtask")
      .field<&levelthingsworking::slide>("slide")
      .field<&levelthingsworking::currentValue>("currentValue")
      .field<&levelthingsworking::a>("a")
      .field<&levelthingsworking::b>("b")
      .op("starttask", &levelthingsworking::starttask);
}

}  // namespace game
