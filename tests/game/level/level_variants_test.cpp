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
  EXPECT_FALSE(loggedContains("Variant5"));
}

TEST_F(LevelVariants, ALevelWithNoVariantIsAMissingReference) {
  for (int level : {0, 7}) {
    EXPECT_EQ(pick(level, false, 0), std::vector<bool>(6, false)) << level;
  }
  EXPECT_TRUE(loggedContains("Missing reference: lvl.lvls"));
}

TEST_F(LevelVariants, TheHouseFollowsTheLevelInBandsOfFour) {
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
    h->houses = objects(3, true);
    frames(1);
    std::vector<bool> shown;
    for (auto* v : variants) shown.push_back(v->activeSelf());
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace game
