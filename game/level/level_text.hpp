// Texts the level shows: the countdown clock and the typed level description.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Whole minutes (modulo 60) and whole seconds (modulo 60) of a time in seconds, truncated
// toward zero.
int clockMinutes(float seconds);
int clockSeconds(float seconds);
// The running countdown: a space, then minutes and seconds with two digits each
// (" 01 : 05").
std::string countdownText(int minutes, int seconds);

// Characters of a UTF-8 text (a character may take several bytes).
size_t characterCount(std::string_view text);
// The first `n` characters of a UTF-8 text; never splits a character.
std::string firstCharacters(std::string_view text, size_t n);

}  // namespace game
