/*
 * Plays the fixture's level through its game manager: kills, pause and resume, both endings, and
 * the handlers behind the popup buttons. The stored `key` picks the level number before the scene
 * loads, while `openlevel` and `MoneyAmount` carry progress from one load to the next. Results are
 * read from the popups, the canvases, the stored values and the time scale. End popups wait in
 * game time and then stop it, so a test that goes on afterwards has to restart time or load the
 * level again.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/reflect/type.hpp"
#include "tests/game/level/level_scene.hpp"

using orca::Prefs;

namespace game::testing {
namespace {

using GameManagerTest = LevelScene;

// Level 1 has a goal of three kills, and three kills score 600. The popup is looked for at 0.9 s
// and again at 1.05 s after the third kill, which brackets the one-second wait.
TEST_F(GameManagerTest, KillGoalOpensTheCompletePopupOneSecondLaterAndOnlyOnce) {
  playLevel(1);
  gm->add();
  gm->add();
  seconds(2);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
  gm->add();
  EXPECT_EQ(text("HUD/fishcounter"), "3");
  EXPECT_EQ(gm->score, 600);
  seconds(0.9);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
  seconds(0.15);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
  EXPECT_TRUE(active("PopCanvas/rewardpnl"));
  EXPECT_FALSE(active("VehicleCanvas/Pedals"));
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_TRUE(gm->a);

  // Closed and resumed by hand, the goal (still met) does not fire again.
  object("PopCanvas/LevelUpPopup").setActive(false);
  // The popup left time stopped; without this the two seconds below would pass no game time and
  // the check for a second popup would prove nothing.
  engine.time.timeScale = 1;
  seconds(2);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
}

// Two prey taken in one frame can step past the goal; the level still ends.
TEST_F(GameManagerTest, AKillCountThatStepsPastTheGoalStillEndsTheLevel) {
  playLevel(1);
  gm->add();
  gm->add();
  // This frame lets the goal be tested at 2 kills. The next two kills land before another frame,
  // so the test sees 2 and then 4 but never 3; comparing for equality with the goal would miss it.
  frames(1);
  gm->add();
  gm->add();
  seconds(1.1);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
}

// Levels whose number has no entry in `levelkills` have no kill goal.
TEST_F(GameManagerTest, TheKillTestFiresOnlyForLevelsWithAnEntry) {
  // Five entries serve levels 1 to 5. Cases 1 and 5 are the two ends, 0 and 6 lie just outside
  // them, and 40 lies far outside, so an index that is not range-checked shows up on either side.
  struct Case {
    int level;
    bool fires;
  } cases[] = {{1, true}, {5, true}, {0, false}, {6, false}, {40, false}};
  for (const Case& c : cases) {
    Prefs::setInt("key", c.level);
    // Loads without running a frame, so the goals can be replaced before the first kill test.
    load();
    gm->levelkills = {0, 0, 0, 0, 0};  // a goal of 0 is met on the first frame
    seconds(1.2);
    EXPECT_EQ(gm->a, c.fires) << "level " << c.level;
    EXPECT_EQ(active("PopCanvas/LevelUpPopup"), c.fires) << "level " << c.level;
  }
}

TEST_F(GameManagerTest, EndPopupsOpenAfterTheirWaitAndLeaveTimeStopped) {
  // Each wait is checked 0.05 s before and 0.05 s after its end: 0.95 and 1.05 s for a success,
  // 1.95 and 2.05 s for a failure.
  struct Case {
    bool success;
    const char* popup;
    double wait;
  } cases[] = {{true, "PopCanvas/LevelUpPopup", 1.0}, {false, "PopCanvas/LevelFailPopup", 2.0}};
  for (const Case& c : cases) {
    playLevel(2);
    if (c.success)
      gm->onSuccess();
    else
      gm->onFail();
    // The HUD goes at once, while the popup still has its wait to run.
    EXPECT_FALSE(canvasOn("HUD"));
    seconds(c.wait - 0.05);
    EXPECT_FALSE(active(c.popup)) << c.popup;
    // Time has to keep running until the popup opens, because the wait itself is counted in game
    // time.
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    seconds(0.1);
    EXPECT_TRUE(active(c.popup)) << c.popup;
    EXPECT_TRUE(canvasOn("PopCanvas"));
    EXPECT_EQ(engine.time.timeScale, 0.0f);
  }
}

TEST_F(GameManagerTest, AnEndCalledWhilePausedWaitsForTimeToRunAgain) {
  playLevel(2);
  gm->OnPause();
  gm->onFail();
  frames(300);  // five seconds of real time, none of game time
  EXPECT_FALSE(active("PopCanvas/LevelFailPopup"));
  gm->OnResume();
  // The full two seconds are still due after resuming; the paused frames took nothing off the
  // wait.
  seconds(2.05);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
}

TEST_F(GameManagerTest, PauseStopsTheCountdownAndResumeGoesOnFromWhereItStopped) {
  playLevel(2);
  seconds(1);
  gm->OnPause();
  EXPECT_TRUE(active("PopCanvas/PausePopup"));
  EXPECT_FALSE(canvasOn("HUD"));
  EXPECT_FALSE(lm->UseTimer);
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  // Taken after the pause, so the exact comparison after 120 paused frames fails if even one of
  // them is subtracted.
  float left = lm->ObjectiveTimer;
  frames(120);
  EXPECT_EQ(lm->ObjectiveTimer, left);
  gm->OnResume();
  EXPECT_FALSE(active("PopCanvas/PausePopup"));
  EXPECT_TRUE(canvasOn("HUD"));
  EXPECT_TRUE(lm->UseTimer);
  seconds(1);
  // The tolerance is a little more than one 1/60 s frame, since the second may end a frame early
  // or late.
  EXPECT_NEAR(lm->ObjectiveTimer, left - 1.0f, 0.02f);
}

TEST_F(GameManagerTest, AnUntimedLevelHidesTheClockAndNeverStartsIt) {
  Prefs::setInt("key", 2);
  load();
  // Changed between the load and the first frame, so the level already starts as an untimed one.
  lm->isTimeTrial = false;
  frames(1);
  gm->StartOK();
  EXPECT_FALSE(active("HUD/TimePanel"));
  // Resuming turns the timer on in a timed level, so this pair checks that it does not do so here.
  // The time left must stay at the first task's full 65.5 s.
  gm->OnPause();
  gm->OnResume();
  EXPECT_FALSE(lm->UseTimer);
  seconds(1);
  EXPECT_EQ(lm->ObjectiveTimer, 65.5f);
}

TEST_F(GameManagerTest, StartOkClosesThePopupAndShowsTheHud) {
  startLevel(2);
  // Puts the popup button and the time scale in the state StartOK() has to undo, so the checks
  // below cannot pass on the starting state.
  object("PopCanvas/StartOKButton").setActive(true);
  engine.time.timeScale = 0;
  gm->StartOK();
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_FALSE(active("PopCanvas/StartOKButton"));
  EXPECT_FALSE(canvasOn("PopCanvas"));
  EXPECT_TRUE(canvasOn("HUD"));
  EXPECT_TRUE(canvasOn("PlayerControls"));
  EXPECT_FALSE(canvasOn("VehicleCanvas"));
  EXPECT_TRUE(lm->UseTimer);
  EXPECT_FALSE(active("HUD/Countdown"));
}

// The first start leaves the stored key `taturial` at 1, and the second start of the same level no
// longer shows the button. The key must keep this spelling to match saved values.
TEST_F(GameManagerTest, LevelOneOffersTheTutorialOnItsVeryFirstStartOnly) {
  playLevel(1);
  EXPECT_TRUE(active("HUD/TutorialButton"));
  EXPECT_EQ(Prefs::getInt("taturial"), 1);
  playLevel(1);
  EXPECT_FALSE(active("HUD/TutorialButton"));
  playLevel(2);
  EXPECT_FALSE(active("HUD/TutorialButton"));
}

TEST_F(GameManagerTest, LevelNumbersChooseAttackButtonsFishImageAndCountdown) {
  // Level 4 is the one case with a countdown and without attack buttons. Levels 3, 7, 15 and 19
  // add the fish image to the attack buttons, and level 2 has the attack buttons alone.
  struct Case {
    int level;
    bool attack, fishImage, countdown;
  } cases[] = {{4, false, false, true}, {3, true, true, false}, {7, true, true, false},
               {15, true, true, false}, {19, true, true, false}, {2, true, false, false}};
  for (const Case& c : cases) {
    playLevel(c.level);
    EXPECT_EQ(active("HUD/AttackA"), c.attack) << c.level;
    EXPECT_EQ(active("HUD/AttackB"), c.attack) << c.level;
    EXPECT_EQ(active("HUD/FishImage"), c.fishImage) << c.level;
    EXPECT_EQ(active("HUD/Countdown"), c.countdown) << c.level;
  }
}

TEST_F(GameManagerTest, NextLevelAfterAFirstCompletionMovesTheKeysOnAndPaysOnce) {
  Prefs::setInt("openlevel", 3);
  Prefs::setInt("MoneyAmount", 40);
  playLevel(3);
  // Level 3 is the highest unlocked one, so completing it raises `openlevel` to 4 and pays 100,
  // taking the money from 40 to 140. Both happen before the next-level button is used.
  gm->onSuccess();
  seconds(1.1);
  EXPECT_EQ(Prefs::getInt("openlevel"), 4);
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 140);
  // `openlevel` is already 4, so just `key` moves on; raising both here would unlock level 5
  // unplayed.
  gm->onNextLevel();
  EXPECT_EQ(Prefs::getInt("key"), 4);
  EXPECT_EQ(Prefs::getInt("openlevel"), 4);
  frames(2);  // the scene changes at the end of a frame and starts in the next
  // "3" is the name of the scene that levels are played in, not the level number, which is now 4.
  EXPECT_EQ(engine.activeScene().name(), "3");
  EXPECT_EQ(engine.time.timeScale, 1.0f);

  // Replaying level 3 unlocks and pays nothing.
  Prefs::setInt("key", 3);
  playLevel(3);
  gm->onSuccess();
  seconds(1.1);
  EXPECT_EQ(Prefs::getInt("openlevel"), 4);
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 140);
}

TEST_F(GameManagerTest, NextLevelFromTheHighestUnlockedLevelRaisesBothKeys) {
  Prefs::setInt("openlevel", 5);
  Prefs::setInt("key", 5);
  load();
  // No success comes first here, so `openlevel` still equals `key` and the button has to raise
  // both from 5 to 6.
  gm->onNextLevel();
  EXPECT_EQ(Prefs::getInt("key"), 6);
  EXPECT_EQ(Prefs::getInt("openlevel"), 6);
}

TEST_F(GameManagerTest, PopupButtonsLoadTheirScenes) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {{"onReload", "3"}, {"onHome", "Menu"}, {"onHomeSuccess", "Menu"}};
  for (const Case& c : cases) {
    playLevel(2);
    // Calls the handler by its registered name, so the test also depends on these names staying in
    // the type's description.
    gm->type()->op(c.button)->call(*gm, {});
    frames(1);
    EXPECT_EQ(engine.activeScene().name(), c.scene);
  }
}

TEST_F(GameManagerTest, NextLevelButtonOnTheListGoesToLoadingOnlyWhenUnlocked) {
  Prefs::setInt("openlevel", 3);
  playLevel(2);
  // From level 2 the next level is 3, which `openlevel` allows. In the second half the next would
  // be 4, so the key and the scene both stay as they are.
  gm->ggggg();
  EXPECT_EQ(Prefs::getInt("key"), 3);
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "Loading");

  Prefs::setInt("openlevel", 3);
  playLevel(3);
  gm->ggggg();
  frames(1);
  EXPECT_EQ(Prefs::getInt("key"), 3);
  EXPECT_EQ(engine.activeScene().name(), "3");
}

TEST_F(GameManagerTest, RateUsPopupAndObjectiveListButtons) {
  playLevel(2);
  gm->SHOWRATEUS();
  EXPECT_TRUE(active("PopCanvas/RateUsPopup"));
  gm->OnRateUsLater();
  EXPECT_FALSE(active("PopCanvas/RateUsPopup"));
  // The canvas and the list are opened by hand so that hiding them has a visible effect.
  hud->PopCanvas->setEnabled(true);
  hud->ObjectiveList->show();
  gm->onHideObjective();
  EXPECT_FALSE(canvasOn("PopCanvas"));
  EXPECT_FALSE(hud->ObjectiveList->isExpanded());
}

TEST_F(GameManagerTest, ReleasingZeroFailsAndReleasingOneWinsTheLevel) {
  struct Case {
    const char* key;
    const char* popup;
  } cases[] = {{"0", "PopCanvas/LevelFailPopup"}, {"1", "PopCanvas/LevelUpPopup"}};
  auto& input = orca::InputSystem::ensure(engine);
  for (const Case& c : cases) {
    playLevel(2);
    input.scripted().tap(c.key);
    frames(1);  // down
    // The release follows the frame in which the key went down. The wait is long enough for the
    // slower of the two endings, the failure's two seconds.
    seconds(2.1);
    EXPECT_TRUE(active(c.popup)) << c.key;
  }
  EXPECT_EQ(engine.screen.targetFrameRate, 300);
}

TEST_F(GameManagerTest, TheRewardButtonWithoutItsAdvertLogsTheMissingReference) {
  // The scene leaves `coin2x` unset: the call logs, then the missing reference ends it.
  playLevel(2);
  // Going through `engine.call` turns the missing reference into a log entry naming the field,
  // which is then looked for.
  engine.call(gm, "givereward2x", [&] { gm->givereward2x(); });
  EXPECT_TRUE(loggedContains("show reward video"));
  EXPECT_TRUE(loggedContains("GameManager.coin2x"));
}

}  // namespace
}  // namespace game::testing
