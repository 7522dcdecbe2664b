/*
 * Reveals wordComplete through a small state machine. StartAnimate resets the state for a new
 * page, update lets wait grow to delay and then shows one more character, and begin turns false
 * once the page is out. A confirm goes to DoneText, which reads begin to choose between finishing
 * the page and telling source.
 */
#include "game/ui/AnimateText.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/level_text.hpp"

namespace game {

void AnimateText::start() {
  takeOwnText();
  begin = true;
}

void AnimateText::takeOwnText() {
  // An assigned text is kept; an empty field falls back to the text on this object.
  if (!textUI) textUI = gameObject().getComponent<orca::Text>();
}

void AnimateText::StartAnimate(std::string message) {
  // Repeated here so that a page can be started before start has run.
  takeOwnText();
  begin = false;
  i = 0;
  showText.clear();
  wordComplete = std::move(message);
  begin = true;
}

bool AnimateText::confirmPressed() const {
  return orca::Input::getKeyDown("e") || orca::Input::getKeyDown(orca::KeyCode::Return) ||
         orca::Input::getButtonDown("Fire1") || orca::Input::getButtonDown("Jump");
}

// Characters are whole UTF-8 characters, so a page in any script types cleanly.
void AnimateText::update() {
  if (!textUI) return;
  // Tested before the begin check, because a confirm on a finished page must still reach DoneText.
  if (confirmPressed()) DoneText();
  if (!begin) return;
  const int length = static_cast<int>(characterCount(wordComplete));
  // With delay 0.05 and frames of 0.02 s, three frames raise wait to 0.06 and the fourth shows a
  // character and zeroes it.
  if (wait >= delay) {
    if (!wordComplete.empty()) {
      ++i;
      showText = firstCharacters(wordComplete, static_cast<size_t>(i));
    }
    wait = 0;
    if (i >= length) begin = false;
  } else {
    wait += orca::engine().time.unscaledDeltaTime;
  }
  textUI->text = showText;
}

void AnimateText::DoneText() {
  if (begin) {
    showText = wordComplete;
    textUI->text = showText;
    begin = false;
  } else if (source) {
    source->DialogueFinish();
  }
}

void describe_AnimateText() {
  using A = AnimateText;
  orca::describe<A>("AnimateText")
      .field<&A::source>("source")
      .field<&A::textUI>("textUI")
      .field<&A::wait>("wait")
      .field<&A::delay>("delay")
      .field<&A::begin>("begin")
      .field<&A::wordComplete>("wordComplete")
      .field<&A::showText>("showText")
      .field<&A::i>("i")
      .op("StartAnimate", &A::StartAnimate)
      .op("DoneText", &A::DoneText);
}

}  // namespace game
