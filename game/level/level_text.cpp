/*
 * Splits a time into clock parts and formats them, and measures or cuts UTF-8 text by finding the
 * bytes that start a character.
 */
#include "game/level/level_text.hpp"

namespace game {

namespace {
// In UTF-8 the bytes after a character's first have 10 as their top bits: 0xC3 starts a character,
// 0xA9 continues it.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string twoDigits(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// For 3725 seconds this gives 62 % 60 = 2, and clockSeconds gives 5.
int clockMinutes(float seconds) { return static_cast<int>(seconds / 60.0f) % 60; }

int clockSeconds(float seconds) { return static_cast<int>(seconds) % 60; }

std::string countdownText(int minutes, int seconds) {
  return " " + twoDigits(minutes) + " : " + twoDigits(seconds);
}

size_t characterCount(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if (!continuationByte(c)) ++n;
  return n;
}

std::string firstCharacters(std::string_view text, size_t n) {
  size_t i = 0;
  for (size_t taken = 0; i < text.size(); ++i) {
    if (continuationByte(text[i])) continue;
    // Tested only at the start of a further character, so the last one taken keeps its
    // continuation bytes.
    if (taken == n) break;
    ++taken;
  }
  return std::string(text.substr(0, i));
}

}  // namespace game
