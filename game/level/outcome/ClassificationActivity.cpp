/*
 * Scores the drops reported by the slots and decides the level from the totals. Slotted and
 * NotSlotted raise their counters and start a brief sign, while update compares the counters with
 * the limits and reports the result. One private flag closes both paths, so the result goes out
 * once. RightDecisions doubles as the index of the picture on show, which ties the score to the
 * order of the list.
 */
#include "game/level/outcome/ClassificationActivity.hpp"

#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/ui/SlotHandler.hpp"

namespace game {

void ClassificationActivity::start() { showPicture(0); }

void ClassificationActivity::update() {
  if (decided_) return;
  // Tested first, so a win takes precedence if both limits are reached before the same update.
  if (RightDecisions >= kRightToWin) {
    decided_ = true;
    orca::must(GameManager::Instance).onSuccess();
    orca::must(AudioManager::instance).PlaySound(AudioManager::instance->Win);
  } else if (WrongDecision >= kWrongToLose) {
    decided_ = true;
    orca::must(GameManager::Instance).onFail();
    orca::must(AudioManager::instance).PlaySound(AudioManager::instance->Lose);
  }
}

// Drops after the level is decided no longer count.
void ClassificationActivity::Slotted() {
  if (decided_) return;
  orca::must(AudioManager::instance).PlaySound(correct);
  // Runs on its own for a second; the counting below does not wait for the sign to go.
  startSequence(ShowFor(RightImage.get()));
  ++RightDecisions;
  if (orca::GameObject* taken = SlotHandler::SlottedObject.get()) orca::engine().destroy(taken);
  // The count was raised above, so it now points at the next picture: after the third right drop
  // it is 3, the fourth entry.
  showPicture(static_cast<size_t>(RightDecisions));
}

void ClassificationActivity::NotSlotted() {
  if (decided_) return;
  orca::must(AudioManager::instance).PlaySound(wrong);
  startSequence(ShowFor(wrongimage.get()));
  ++WrongDecision;
}

orca::Co ClassificationActivity::ShowFor(orca::GameObject* image) {
  orca::Ref<orca::GameObject> shown = &orca::must(image);
  shown->setActive(true);
  co_await orca::waitSeconds(1.0f);
  shown->setActive(false);
}

// Only the picture at `index` shows; the rest wait their turn.
void ClassificationActivity::showPicture(size_t index) {
  // Empty references are skipped, and an index past the end matches no entry, so whatever is left
  // gets hidden.
  for (size_t i = 0; i < Draggables.size(); ++i)
    if (orca::GameObject* picture = Draggables[i].get()) picture->setActive(i == index);
}

void describe_ClassificationActivity() {
  using C = ClassificationActivity;
  orca::describe<C>("ClassificationActivity")
      .field<&C::Draggables>("Draggables")
      .field<&C::RightImage>("RightImage")
      .field<&C::wrongimage>("wrongimage")
      .field<&C::correct>("correct")
      .field<&C::wrong>("wrong")
      .field<&C::RightDecisions>("RightDecisions")
      .field<&C::WrongDecision>("WrongDecision")
      .op("Slotted", &C::Slotted)
      .op("NotSlotted", &C::NotSlotted);
}

}  // namespace game
