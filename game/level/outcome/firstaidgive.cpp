/*
 * Shows the action button while the player is inside, and turns its press into a task report.
 */
#include "game/level/outcome/firstaidgive.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void firstaidgive::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) actionbtn->setActive(true);
}

void firstaidgive::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) actionbtn->setActive(false);
}

void firstaidgive::firstaidactionbtnfun() {
  // The player is still inside when pressing, so no exit event hides the button; it must be done
  // here.
  actionbtn->setActive(false);
  story::completeTask("8");
}

void describe_firstaidgive() {
  orca::describe<firstaidgive>("firstaidgive")
      .field<&firstaidgive::actionbtn>("actionbtn")
      .op("firstaidactionbtnfun", &firstaidgive::firstaidactionbtnfun);
}

}  // namespace game
