// A dialogue step: shows its box and hands each page to the text object ("StartAnimate" with
// the page); the text tells it with `DialogueFinish` that the player has read the page, and
// after the last page the box closes and the chain goes on.
#pragma once
#include <string>
#include <vector>

#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventDialogue : public EventStep {
 public:
  std::vector<std::string> pages;
  Ref<GameObject> dialogueBox;
  Ref<GameObject> textObject;

  void Begin() override;
  void DialogueFinish();

  int page() const { return page_; }

 private:
  int page_ = 0;
  void showPage();
};

void describe_EventDialogue();

}  // namespace orca
