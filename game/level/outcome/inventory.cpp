/*
 * Turns button operations into held items and finished tasks, while update drains a battery bar
 * independently. The pick-up operations share one helper and differ only in the object shown and
 * the task name sent. Setting the bowl down goes the other way: it hides the object, reports its
 * task and then runs a timed scene.
 */
#include "game/level/outcome/inventory.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

inventory* inventory::instamce = nullptr;

void inventory::awake() { instamce = this; }

void inventory::update() {
  // At 60 frames a second the loss is 0.01 + 0.0003 a second, so a full bar lasts about 97
  // seconds. The bar is optional.
  if (battery) battery->setFillAmount(battery->fillAmount() - (orca::engine().time.deltaTime / 100.0f + kDrain));
}

void inventory::pick(const orca::Ref<orca::GameObject>& inHand, const char* task) {
  // An item without a hand object still completes its task; only the visual is skipped.
  if (inHand) inHand->setActive(true);
  story::completeTask(task);
}

void inventory::pickkey() { pick(keyinhand, "1"); }
void inventory::pickspear() { pick(spearinhand, "3"); }
void inventory::pickaxe() { pick(axeinhand, "5"); }
void inventory::pickfirstaid() { pick(firstaidinhand, "7"); }
void inventory::pickfuse() { pick(fuseinhand, "9"); }
void inventory::pickbloodbowl() { pick(bloodbowlinhand, "11"); }

void inventory::dropbloodbowl() {
  bloodbowlinhand->setActive(false);
  // The task is reported before the scene starts, so progress does not wait for `waittime`.
  story::completeTask("12");
  startSequence(bowlScene());
}

orca::Co inventory::bowlScene() {
  // The controls stay hidden for the whole wait and return only after the cutscene object is off.
  story::hideControls();
  cutscene->setActive(true);
  co_await orca::waitSeconds(waittime);
  cutscene->setActive(false);
  story::showControls();
}

void describe_inventory() {
  orca::describe<inventory>("inventory")
      .instance(&inventory::instamce)
      .field<&inventory::battery>("battery")
      .field<&inventory::keyinhand>("keyinhand")
      .field<&inventory::spearinhand>("spearinhand")
      .field<&inventory::axeinhand>("axeinhand")
      .field<&inventory::firstaidinhand>("firstaidinhand")
      .field<&inventory::fuseinhand>("fuseinhand")
      .field<&inventory::bloodbowlinhand>("bloodbowlinhand")
      .field<&inventory::cutscene>("cutscene")
      .field<&inventory::waittime>("waittime")
      .op("pickkey", &inventory::pickkey)
      .op("pickspear", &inventory::pickspear)
      .op("pickaxe", &inventory::pickaxe)
      .op("pickfirstaid", &inventory::pickfirstaid)
      .op("pickfuse", &inventory::pickfuse)
      .op("pickbloodbowl", &inventory::pickbloodbowl)
      .op("dropbloodbowl", &inventory::dropbloodbowl);
}

}  // namespace game
