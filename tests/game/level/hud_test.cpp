/*
 * Checks what the HUD manager shows and hides: its state at the start, the screen fader, the
 * controls that go with the HUD, timed messages and the objective list. Which control canvas
 * appears depends on the level manager's current player state at the moment of showing, so tests
 * set that state first and then call the manager.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/services/screen_fader.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game::testing {
namespace {

using HudTest = LevelScene;

TEST_F(HudTest, StartHidesTheHudAndClearsTheScreenThroughACopiedFader) {
  startLevel(2);
  EXPECT_EQ(HUD_PopupManager::Instance, hud);
  EXPECT_FALSE(canvasOn("HUD"));
  EXPECT_FALSE(canvasOn("VehicleCanvas"));
  EXPECT_FALSE(canvasOn("PlayerControls"));
  // The screen starts fully covered at amount 1 and is clear about a second later; the count of
  // one shows that no second fader was made.
  ASSERT_TRUE(hud->fader);
  EXPECT_EQ(engine.findObjectsOfType<orca::ScreenFader>().size(), 1u);
  EXPECT_EQ(hud->fader->amount, 1.0f);
  seconds(1.05);
  EXPECT_EQ(hud->fader->amount, 0.0f);
}

TEST_F(HudTest, AFaderAlreadyInTheSceneIsTakenInsteadOfACopy) {
  load();
  // Added after the load but before the first frame, in time for the manager's start to find it.
  auto* own = make("OwnFader")->addComponent<orca::ScreenFader>();
  frames(1);
  EXPECT_EQ(hud->fader.get(), own);
  EXPECT_EQ(engine.findObjectsOfType<orca::ScreenFader>().size(), 1u);
}

// Riding brings up the vehicle canvas, walking the player controls; hiding must clear all three
// canvases whichever was up.
TEST_F(HudTest, ShowingTheHudPicksTheControlsOfThePlayersState) {
  struct Case {
    PlayerState state;
    bool vehicle, onFoot;
  } cases[] = {{PlayerState::onRide, true, false}, {PlayerState::onFoot, false, true}};
  for (const Case& c : cases) {
    startLevel(2);
    lm->PlayerCurrentState = c.state;
    hud->onShowHUD();
    EXPECT_TRUE(canvasOn("HUD"));
    EXPECT_EQ(canvasOn("VehicleCanvas"), c.vehicle);
    EXPECT_EQ(canvasOn("PlayerControls"), c.onFoot);
    hud->onHideHUD();
    EXPECT_FALSE(canvasOn("HUD") || canvasOn("VehicleCanvas") || canvasOn("PlayerControls"));
  }
}

TEST_F(HudTest, ControlsHideAndComeBackForTheCurrentState) {
  startLevel(2);
  // Switched off first so that the check below shows onhideControl() switching it on.
  orca::Input::setTouchesActAsMouse(false);
  hud->onhideControl();
  EXPECT_FALSE(active("HUD/PauseButton"));
  EXPECT_FALSE(canvasOn("PlayerControls"));
  EXPECT_FALSE(canvasOn("VehicleCanvas"));
  EXPECT_TRUE(orca::Input::touchesActAsMouse());

  lm->PlayerCurrentState = PlayerState::onRide;
  hud->onshowcontrol();
  EXPECT_TRUE(canvasOn("VehicleCanvas"));
  // The pause button comes back with the on-foot controls but stays hidden while riding.
  EXPECT_FALSE(active("HUD/PauseButton"));
  EXPECT_FALSE(canvasOn("PlayerControls"));

  hud->onhideControl();
  // Turns off the object itself as well as its canvas, so showing the controls has to restore
  // both.
  object("PlayerControls").setActive(false);
  lm->PlayerCurrentState = PlayerState::onFoot;
  hud->onshowcontrol();
  EXPECT_TRUE(active("HUD/PauseButton"));
  EXPECT_TRUE(canvasOn("PlayerControls"));
  EXPECT_TRUE(active("PlayerControls"));
  EXPECT_FALSE(canvasOn("VehicleCanvas"));
}

TEST_F(HudTest, ATimedMessageShowsForItsGameTimeAndStaysWhilePaused) {
  startLevel(2);
  hud->ShowMessage("Follow the boat", 3.0f);
  EXPECT_EQ(text("HUD/SpecialMessage"), "Follow the boat");
  EXPECT_TRUE(active("HUD/SpecialMessage"));
  // The message has 3 s of game time: it is still up at 1 + 1.9 = 2.9 s and gone at 3.05 s,
  // although 300 paused frames passed in between.
  seconds(1);
  engine.time.timeScale = 0;
  frames(300);
  EXPECT_TRUE(active("HUD/SpecialMessage"));
  engine.time.timeScale = 1;
  seconds(1.9);
  EXPECT_TRUE(active("HUD/SpecialMessage"));
  seconds(0.15);
  EXPECT_FALSE(active("HUD/SpecialMessage"));

  // Without a duration just the text changes; the hidden message object is not turned on.
  hud->ShowMessage("Only the words");
  EXPECT_EQ(text("HUD/SpecialMessage"), "Only the words");
  EXPECT_FALSE(active("HUD/SpecialMessage"));
}

TEST_F(HudTest, TheObjectiveListIsRefilledWithTheSelectionGiven) {
  startLevel(2);
  // The level's start has already filled the list, so a size of exactly three shows the old
  // entries were removed. The selection counts from zero, so 2 is "three".
  hud->setObjectiveList({"one", "two", "three"}, 2);
  ASSERT_EQ(hud->ObjectiveList->options.size(), 3u);
  EXPECT_EQ(hud->ObjectiveList->options[0].text, "one");
  EXPECT_EQ(hud->ObjectiveList->value(), 2);
}

}  // namespace
}  // namespace game::testing
