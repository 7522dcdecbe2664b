/*
 * Checks how a finished level is recorded and paid for, and how a level is chosen, through
 * levelmanager's static functions and the saved integers "openlevel", "MoneyAmount" and "key".
 * Each test writes the saved values first, calls the function and reads the results back. With no
 * money counter in the scene the payment is read from the saved amount; with one present it is
 * read from the live playertexturechange and its two texts.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

using orca::Prefs;

namespace game {
namespace {

struct LevelProgress : ::testing::Test, orca::testing::EngineFixture {
  LevelProgress() {
    // A static local runs the registration once per process, although the fixture is built anew
    // for each test.
    static bool registered = (registerGame(), true);
    (void)registered;
    Prefs::openInMemory();
    engine.registerScene("Loading", orca::sceneFromCode([](orca::Scene&) {}));
    engine.registerScene("Here", orca::sceneFromCode([](orca::Scene&) {}));
    engine.loadSceneNow("Here");
  }
};

TEST_F(LevelProgress, UpdateLevelUnlocksAndPaysOnlyWhenItRaisesTheLevel) {
  // With 3 open, finishing 4 opens 4 and pays 100; with 5 open, finishing 4 changes neither value.
  struct Case {
    int open, money, n;
    int openAfter, moneyAfter;
  } cases[] = {{3, 0, 4, 4, 100}, {4, 100, 4, 4, 100}, {5, 20, 4, 5, 20}, {0, 0, 1, 1, 100}};
  for (const Case& c : cases) {
    Prefs::setInt("openlevel", c.open);
    Prefs::setInt("MoneyAmount", c.money);
    levelmanager::UpdateLevel(c.n);
    EXPECT_EQ(Prefs::getInt("openlevel"), c.openAfter) << c.open << " " << c.n;
    EXPECT_EQ(Prefs::getInt("MoneyAmount"), c.moneyAfter) << c.open << " " << c.n;
  }
}

TEST_F(LevelProgress, UpdateLevelPaysThroughTheMoneyCounterShownInTheScene) {
  auto* money = make("Money")->addComponent<playertexturechange>();
  money->moneyAmountText = make("A")->addComponent<orca::Text>();
  money->moneyAmountText1 = make("B")->addComponent<orca::Text>();
  Prefs::setInt("MoneyAmount", 40);
  Prefs::setInt("openlevel", 1);
  // The counter has to start first: it picks up the saved 40, so the payment makes 140.
  frames(1);
  EXPECT_EQ(playertexturechange::instance, money);
  levelmanager::UpdateLevel(2);
  EXPECT_EQ(money->moneyAmount, 140);
  frames(1);
  EXPECT_EQ(money->moneyAmountText->text, "140");
  EXPECT_EQ(money->moneyAmountText1->text, "140");
  EXPECT_TRUE(loggedContains("update level outer1"));
  EXPECT_TRUE(loggedContains("update level outer2"));
}

TEST_F(LevelProgress, SetLevelSelectsOnlyUnlockedLevels) {
  Prefs::setInt("openlevel", 4);
  Prefs::setInt("key", 2);
  levelmanager::setLevel(5);
  // Gives a wrongly requested scene load the frame it would need to show.
  frames(1);
  EXPECT_EQ(Prefs::getInt("key"), 2);
  EXPECT_EQ(engine.activeScene().name(), "Here");
  EXPECT_TRUE(loggedContains(" set level character selection123"));

  levelmanager::setLevel(4);
  EXPECT_EQ(Prefs::getInt("key"), 4);
  EXPECT_EQ(levelmanager::GetLevel(), 4);
  EXPECT_TRUE(loggedContains("selected level inner4"));
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "Loading");
}

}  // namespace
}  // namespace game
