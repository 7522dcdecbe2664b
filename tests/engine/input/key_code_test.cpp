/*
 * Checks the translation between key names and key codes in both directions: spellings game code
 * may use, names that must be refused, and a round trip over the whole table of keys.
 */
#include <gtest/gtest.h>

#include "engine/input/key_code.hpp"

using namespace orca;

TEST(KeyNames, NamesGameCodeUsesResolveToTheirKeys) {
  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {
      {"h", KeyCode::H},           {"H", KeyCode::H},           {"e", KeyCode::E},
      {"Return", KeyCode::Return}, {"enter", KeyCode::Return},  {"Escape", KeyCode::Escape},
      {"space", KeyCode::Space},   {"left shift", KeyCode::LeftShift}, {"LeftShift", KeyCode::LeftShift},
      {"left_shift", KeyCode::LeftShift}, {"F5", KeyCode::F5}, {"f12", KeyCode::F12},
      {"0", KeyCode::Alpha0},      {"1", KeyCode::Alpha1},      {"Alpha9", KeyCode::Alpha9},
      {"up", KeyCode::UpArrow},    {"mouse 1", KeyCode::Mouse1}, {"pad a", KeyCode::PadA},
      {"-", KeyCode::Minus},       {"keypad 5", KeyCode::Keypad5}, {"left ctrl", KeyCode::LeftControl},
  };
  for (auto& c : cases) {
    auto k = keyFromName(c.name);
    // Must stop the test here, since the next line reads the optional's value.
    ASSERT_TRUE(k.has_value()) << c.name;
    EXPECT_EQ(*k, c.key) << c.name;
  }
}

TEST(KeyNames, UnknownAndEmptyNamesResolveToNothing) {
  for (const char* n : {"", "bogus", "f99", "mouse 9", "shift"}) {
    EXPECT_FALSE(keyFromName(n).has_value()) << n;
  }
}

TEST(KeyNames, EveryKeyRoundTripsThroughBothOfItsNames) {
  for (auto& [member, value] : keyCodeMembers()) {
    auto k = static_cast<KeyCode>(value);
    if (k == KeyCode::None) continue;
    EXPECT_EQ(keyFromName(member), k) << member;
    EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    // This also requires the codes to be distinct: two members sharing a value could not both get
    // their own name back.
    EXPECT_EQ(keyMemberName(k), member);
  }
}
