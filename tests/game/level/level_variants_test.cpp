/*
 * Checks which scene objects two level-dependent switches leave active: lvl picks one variant out
 * of six as it wakes, and changehouse picks one house out of three when it starts. Both read the
 * saved "key", though lvl can use a key of its own instead. The fixture builds the objects, hands
 * them to the script and keeps pointers to them, so a test can compare the resulting active flags
 * as a list.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "game/level/changehouse.hpp"
#include "game/level/lvl.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game {
namespace {

using orca::Prefs;

struct LevelVariants : ::testing::Test, orca::testing::EngineFixture {
  // The objects of the latest objects() call only; each call clears the list, so read the flags
  // before making another set.
  std::vector<orca::GameObject*> variants;

  LevelVariants() {
    static bool registered = (registerGame(), true);
    (void)registered;
    Prefs::openInMemory();
  }
  std::vector<orca::Ref<orca::GameObject>> objects(int n, bool active) {
    std::vector<orca::Ref<orca::GameObject>> out;
    variants.clear();
    for (int i = 0; i < n; ++i) {
      variants.push_back(make("Variant" + std::to_string(i + 1)));
      variants.back()->setActive(active);
      out.emplace_back(variants.back());
    }
    return out;
  }
  // The variant switches of a fresh `lvl` added to an inactive holder, then woken.
  std::vector<bool> pick(int savedLevel, bool useMyKey, int key) {
    Prefs::setInt("key", savedLevel);
    orca::GameObject* holder = make("Levels");
    // The holder sleeps while the fields are filled in, because lvl chooses as it wakes and would
    // otherwise see an empty list.
    holder->setActive(false);
    auto* l = holder->addComponent<lvl>();
    l->lvls = objects(6, false);
    l->UseMyKey = useMyKey;
    l->key = key;
    holder->setActive(true);  // wakes
    std::vector<bool> on;
    for (auto* v : variants) on.push_back(v->activeSelf());
    return on;
  }
};

TEST_F(LevelVariants, TheSavedLevelOrTheComponentsOwnKeyPicksTheVariantAsItWakes) {
  EXPECT_EQ(pick(3, false, 0), (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_TRUE(loggedContains("Variant3"));
  EXPECT_EQ(pick(3, true, 5), (std::vector<bool>{false, false, false, false, true, false}));
  // A choice made by the component's own key leaves no log line, unlike one made by the saved
  // level.
  EXPECT_FALSE(loggedContains("Variant5"));
}

// A damaged save, or a level past the last, plays the nearest level there is and saves it.
TEST_F(LevelVariants, ASavedLevelWithNoVariantPlaysTheNearestAndSavesIt) {
  struct Case {
    int saved, played;
  } cases[] = {{0, 1}, {-5, 1}, {7, 6}, {9999, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    std::vector<bool> want(6, false);
    // Levels count from 1 and the list from 0, so level 6 is entry 5.
    want[static_cast<size_t>(c.played - 1)] = true;
    EXPECT_EQ(pick(c.saved, false, 0), want);
    EXPECT_EQ(Prefs::getInt("key"), c.played);
  }
  EXPECT_TRUE(loggedContains("lvl: the saved level 9999 has no variant; playing level 6"));
  EXPECT_FALSE(loggedContains("Missing reference"));
}

// Only the saved level is pulled into range. A component key of 7 with six variants activates
// nothing, and the saved 2 stays as it was.
TEST_F(LevelVariants, AComponentKeyWithNoVariantIsAMissingReference) {
  EXPECT_EQ(pick(2, true, 7), std::vector<bool>(6, false));
  EXPECT_TRUE(loggedContains("Missing reference: lvl.lvls"));
  EXPECT_EQ(Prefs::getInt("key"), 2);
}

TEST_F(LevelVariants, TheHouseFollowsTheLevelInBandsOfFour) {
  // Levels 1 to 4 show the first house, 5 to 8 the second and 9 to 12 the third. Levels 0 and 13
  // fall outside the bands and leave all three as they were.
  struct Case {
    int level;
    std::vector<bool> shown;
  } cases[] = {{1, {true, false, false}},  {4, {true, false, false}}, {5, {false, true, false}},
               {8, {false, true, false}},  {9, {false, false, true}}, {11, {false, false, true}},
               {12, {false, false, true}}, {13, {true, true, true}},  {0, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Prefs::setInt("key", c.level);
    auto* h = make("Houses")->addComponent<changehouse>();
    // The houses begin active, so a false flag is the script's doing.
    h->houses = objects(3, true);
    frames(1);
    std::vector<bool> shown;
    for (auto* v : variants) shown.push_back(v->activeSelf());
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace game
