/*
 * Checks the objective catalogue's reads and writes by index, and the pure text helpers behind the
 * countdown clock and the typed description. The catalogue tests share three records, one
 * complete, one empty and one with a negative time, and judge a read by both its value and the log
 * lines it leaves. The text tests need no engine and compare plain results.
 */
#include <gtest/gtest.h>

#include "game/level/ObjectiveManager.hpp"
#include "game/level/level_text.hpp"
#include "tests/support/testing.hpp"

namespace game {
namespace {

struct ObjectiveCatalogue : ::testing::Test, orca::testing::EngineFixture {
  // Member initialisers run after the base classes are built, so make() already has an engine
  // here.
  ObjectiveManager* catalogue = make("Level")->addComponent<ObjectiveManager>();
  ObjectiveCatalogue() {
    catalogue->objectives = {{"Eat", "Eat a fish", 30, false}, {"", "", 0, false}, {"Hide", "Hide", -2, false}};
  }
  // Counts over the whole log, so callers compare the numbers before and after their reads.
  int notFound() const {
    int n = 0;
    for (auto& l : logged()) n += l == "No Objective Found";
    return n;
  }
};

TEST_F(ObjectiveCatalogue, ReadsRecordsAndGivesNeutralValuesWithALogLineOtherwise) {
  struct Case {
    int index;
    std::string name, description;
    float time;
    int logLines;  // "No Objective Found" lines for the three reads
  } cases[] = {
      {0, "Eat", "Eat a fish", 30, 0},
      {1, "", "", 0, 3},        // an empty record
      {2, "Hide", "Hide", 0, 1},  // a time of 0 or less
      {3, "", "", 0, 3},        // past the end
      {-1, "", "", 0, 3},
  };
  EXPECT_EQ(catalogue->getObjectivesCount(), 3);
  for (const Case& c : cases) {
    int before = notFound();
    EXPECT_EQ(catalogue->getObjectiveName(c.index), c.name) << c.index;
    EXPECT_EQ(catalogue->getObjectiveDescription(c.index), c.description) << c.index;
    EXPECT_EQ(catalogue->getObjectiveTime(c.index), c.time) << c.index;
    EXPECT_EQ(notFound() - before, c.logLines) << c.index;
  }
}

TEST_F(ObjectiveCatalogue, SetObjectiveOverwritesARecordAndIgnoresMissingOnes) {
  catalogue->setObjective(1, "Rest", "Rest a while", 12);
  EXPECT_EQ(catalogue->getObjectiveName(1), "Rest");
  EXPECT_EQ(catalogue->getObjectiveDescription(1), "Rest a while");
  EXPECT_EQ(catalogue->getObjectiveTime(1), 12.0f);
  // Index 9 lies past the three records: the write is dropped and the list does not grow.
  catalogue->setObjective(9, "X", "X", 1);
  EXPECT_EQ(catalogue->getObjectivesCount(), 3);
}

TEST(LevelText, CountdownClock) {
  // Fractions are cut off, not rounded, so 59.99 shows 59, and a time just below zero shows 00 :
  // 00. Minutes wrap at the hour: 3725 seconds are 62 minutes and 5 seconds, shown as 02 : 05.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{65.5f, " 01 : 05"}, {125, " 02 : 05"}, {9.4f, " 00 : 09"}, {0, " 00 : 00"},
               {-0.2f, " 00 : 00"}, {59.99f, " 00 : 59"}, {600, " 10 : 00"}, {3725, " 02 : 05"}};
  for (const Case& c : cases)
    EXPECT_EQ(countdownText(clockMinutes(c.seconds), clockSeconds(c.seconds)), c.text) << c.seconds;
}

TEST(LevelText, TypingNeverSplitsACharacter) {
  // Seven bytes make four characters, so a cut after two characters must keep three bytes.
  const std::string text = "Ré\xE2\x82\xAC!";  // R, é (2 bytes), € (3 bytes), !
  EXPECT_EQ(characterCount(text), 4u);
  EXPECT_EQ(firstCharacters(text, 0), "");
  EXPECT_EQ(firstCharacters(text, 2), "Ré");
  EXPECT_EQ(firstCharacters(text, 3), "Ré\xE2\x82\xAC");
  // Asking for more characters than there are returns the whole text.
  EXPECT_EQ(firstCharacters(text, 9), text);
}

}  // namespace
}  // namespace game
