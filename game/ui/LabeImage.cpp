/*
 * Runs the activity by counting. start saves the language, zeroes both counts and begins the timed
 * instruction; Slotted and NotSlotted then tally the drops. The Slotted call that brings the right
 * count up to the number of draggables completes the activity.
 */
#include "game/ui/LabeImage.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/text.hpp"
#include "game/level/prefs_keys.hpp"
#include "game/ui/SlotHandler.hpp"
#include "game/ui/rtl_text.hpp"

namespace game {
void LabeImage::start() {
  // Written before it is read back, so the field's value replaces a language saved earlier.
  orca::Prefs::setString(keys::kLanguage, Language);
  Language = orca::Prefs::getString(keys::kLanguage);
  RightDecisions = 0;
  WrongDecisions = 0;
  TaptoStart->gameObject().setActive(true);
  startSequence(StartActivity());
}

orca::Co LabeImage::StartActivity() {
  orca::Transform& button = TaptoStart->transform();
  // The caption sits on the button's first child, so a button without children is rejected before
  // front() is called on an empty list.
  if (button.children().empty()) throw orca::MissingReference(&TaptoStart);
  orca::Text& caption = orca::must(button.children().front()->gameObject().getComponent<orca::Text>());
  TaptoStart->interactable = false;
  caption.text = shapeRightToLeft(Instruction);
  co_await orca::waitSeconds(8.0f);
  caption.text = "Tap to Start";
  TaptoStart->interactable = true;
}

void LabeImage::TaptooStart() { TaptoStart->gameObject().setActive(false); }

void LabeImage::Slotted() {
  ++RightDecisions;
  // May be null, in which case the log line carries an empty name.
  orca::GameObject* dropped = SlotHandler::SlottedObject.get();
  orca::log((dropped ? dropped->name : std::string()) + " slotted");
  if (allPlaced()) ActivityCompleted();
}

void LabeImage::NotSlotted() { ++WrongDecisions; }

void LabeImage::ActivityCompleted() {
  orca::log(gameObject().name + " is completed");
  NextObject->setActive(true);
  // Its own object goes last, once NextObject is already showing.
  gameObject().setActive(false);
}

// With 4 draggables, 3 right drops give false and the fourth gives true, however many wrong ones
// there were.
bool LabeImage::allPlaced() const { return static_cast<size_t>(RightDecisions) == Draggables.size(); }

void describe_LabeImage() {
  using L = LabeImage;
  orca::describe<L>("LabeImage")
      .field<&L::Draggables>("Draggables")
      .field<&L::Language>("Language")
      .field<&L::TaptoStart>("TaptoStart")
      .field<&L::Instruction>("Instruction")
      .field<&L::RightDecisions>("RightDecisions")
      .field<&L::WrongDecisions>("WrongDecisions")
      .field<&L::NextObject>("NextObject")
      .op("TaptooStart", &L::TaptooStart)
      .op("Slotted", &L::Slotted)
      .op("NotSlotted", &L::NotSlotted)
      .op("ActivityCompleted", &L::ActivityCompleted)
      .op("StartActivity", &L::StartActivity);
}

}  // namespace game
