/*
 * Empties a UI text on enable, then a coroutine puts it back one character at a time from the
 * saved copy.
 */
#include "game/ui/typewriter.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/level_text.hpp"

namespace game {

void typewriter::onEnable() {
  txt = gameObject().getComponent<orca::Text>();
  story = txt->text;
  txt->text.clear();
  startSequence(PlayText());
}

orca::Co typewriter::PlayText() {
  const size_t length = characterCount(story);
  for (size_t n = 0; n < length; ++n) {
    const std::string before = firstCharacters(story, n);
    // Appends a whole character, not a byte: the two prefixes differ by the bytes of character n,
    // two for an é.
    txt->text += firstCharacters(story, n + 1).substr(before.size());
    co_await orca::waitSeconds(kStep);
  }
}

void describe_typewriter() {
  orca::describe<typewriter>("typewriter")
      .field<&typewriter::txt>("txt")
      .field<&typewriter::story>("story")
      .op("PlayText", &typewriter::PlayText);
}

}  // namespace game
