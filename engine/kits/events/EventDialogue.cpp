/*
 * Shows a list of pages one at a time as a step of an event chain. Begin opens the box and sends
 * the first page to the text object; DialogueFinish then moves on by one page per call.
 */
#include "engine/kits/events/EventDialogue.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void EventDialogue::Begin() {
  running_ = true;
  page_ = 0;
  dialogueBox->setActive(true);
  showPage();
}

void EventDialogue::showPage() {
  // Past the last page, or at once when there are none, the box closes and the chain continues.
  if (page_ >= static_cast<int>(pages.size())) {
    dialogueBox->setActive(false);
    GoToNextEvent();
    return;
  }
  textObject->sendMessage("StartAnimate", pages[static_cast<size_t>(page_)]);
}

void EventDialogue::DialogueFinish() {
  // Ignores a finish signal that arrives before this step has begun.
  if (!running_) return;
  ++page_;
  showPage();
}

void describe_EventDialogue() {
  describe<EventDialogue>("EventDialogue")
      .base<EventStep>()
      .field<&EventDialogue::pages>("pages")
      .field<&EventDialogue::dialogueBox>("dialogueBox")
      .field<&EventDialogue::textObject>("textObject")
      .op("DialogueFinish", &EventDialogue::DialogueFinish);
}

}  // namespace orca
