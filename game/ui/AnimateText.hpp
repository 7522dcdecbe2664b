// Types a dialogue page out on a UI text, one character per `delay` seconds of real time (so it
// also types while the game is paused). A confirm shows the whole page; a confirm on a shown
// page tells the dialogue step that started it that the page is read.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/kits/events/EventDialogue.hpp"
#include "engine/ui/text.hpp"

namespace game {

class AnimateText : public orca::Component {
 public:
  orca::Ref<orca::EventDialogue> source;
  orca::Ref<orca::Text> textUI;
  float wait = 0;
  float delay = 0.05f;
  bool begin = false;
  std::string wordComplete;
  std::string showText;
  int i = 0;

  void start() override;
  void update() override;

  void StartAnimate(std::string message);
  void DoneText();

 private:
  void takeOwnText();
  bool confirmPressed() const;
};

void describe_AnimateText();

}  // namespace game
