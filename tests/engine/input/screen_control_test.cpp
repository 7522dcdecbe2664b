/*
 * Checks that screen requests made through the static control reach the engine's screen state, and
 * that a locked cursor changes what the pointer queries report. The screen starts as a 1920 x 1080
 * window in these tests.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/screen_control.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {
struct ScreenTest : ::testing::Test, orca::testing::EngineFixture {
  ScreenTest() { InputSystem::ensure(engine); }
};

// The full-screen key toggle as game code writes it.
void toggle() {
  if (ScreenControl::fullScreen()) {
    ScreenControl::setResolution(1280, 720, false, 0);
  } else {
    Resolution r = ScreenControl::currentResolution();
    ScreenControl::setResolution(r.width, r.height, true, 0);
  }
}
}  // namespace

TEST_F(ScreenTest, ToggleGoesBetweenAWindowAndTheDisplaysResolution) {
  toggle();
  EXPECT_TRUE(engine.screen.fullScreen);
  EXPECT_EQ(engine.screen.width, 1920);
  EXPECT_EQ(engine.screen.height, 1080);
  toggle();
  EXPECT_FALSE(ScreenControl::fullScreen());
  EXPECT_EQ(engine.screen.width, 1280);
  EXPECT_EQ(engine.screen.height, 720);
}

TEST_F(ScreenTest, ImpossibleModesChangeNothingAndSaySo) {
  // A zero width and a negative refresh rate are each refused as a whole: the valid 800 x 600 of
  // the second call is not applied either.
  ScreenControl::setResolution(0, 720, true);
  ScreenControl::setResolution(800, 600, false, -5);
  EXPECT_EQ(engine.screen.width, 1920);
  EXPECT_FALSE(engine.screen.fullScreen);
  EXPECT_EQ(logged().size(), 2u);
  EXPECT_TRUE(loggedContains("0 x 720 at 0 Hz is not a screen mode"));
}

TEST_F(ScreenTest, ALockedCursorSitsAtTheCentreButStillMovesTheMouseAxes) {
  ScreenControl::lockCursor(true);
  ScreenControl::showCursor(false);
  EXPECT_TRUE(ScreenControl::cursorLocked());
  EXPECT_FALSE(engine.screen.cursorVisible);
  InputSystem::current()->scripted().pointerMove({10, 10});
  engine.step(1.0f / 60);
  // The position is pinned to half of 1920 x 1080, while the motion of 10 still reaches the axis
  // as 1.0.
  EXPECT_EQ(Input::mousePosition(), vec3(960, 540, 0));
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1.0f);
}
