#include <gtest/gtest.h>

#include "engine/services/scene_fader.hpp"
#include "engine/services/screen_fader.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct Fading : ::testing::Test, orca::testing::EngineFixture {
  ScreenFader* fader = make("fader")->addComponent<ScreenFader>();
  Fading() { fader->amount = 0; }
};

}  // namespace

TEST_F(Fading, RequestsQueueAndRunOneAfterAnother) {
  fader->fadeIn(1);
  fader->fadeOut(1);
  EXPECT_EQ(fader->pending(), 2u);
  const std::pair<double, float> expected[] = {{0.5, 0.5f}, {1.0, 1.0f}, {1.5, 0.5f}, {2.0, 0.0f}};
  double at = 0;
  for (auto [t, amount] : expected) {
    seconds(t - at);
    at = t;
    EXPECT_NEAR(fader->amount, amount, 1e-3) << "at " << t;
  }
  EXPECT_FALSE(fader->busy());
}

TEST_F(Fading, ARequestWhileIdleStartsWhenMadeAndFadesFromWhereItIs) {
  seconds(3);
  fader->amount = 0.5f;
  fader->fadeIn(1);
  seconds(0.5);
  EXPECT_NEAR(fader->amount, 0.75f, 1e-3);
}

TEST_F(Fading, StandsStillWhileTheGameIsPausedUnlessOnRealTime) {
  engine.time.timeScale = 0;
  fader->fadeIn(1);
  frames(90);
  EXPECT_EQ(fader->amount, 0.0f);
  fader->realTime = true;
  frames(90);
  EXPECT_EQ(fader->amount, 1.0f);
}

TEST_F(Fading, SquaresGrowFromNothingToCoverTheWholeScreenLeadingFromTheTopLeft) {
  const int w = 640, h = 360;
  EXPECT_TRUE(fader->squares(w, h).empty());
  fader->amount = 0.5f;
  auto half = fader->squares(w, h);
  ASSERT_FALSE(half.empty());
  EXPECT_GT(half.front().size.x, half.back().size.x);
  fader->amount = 1;
  auto full = fader->squares(w, h);
  // Full squares tile the screen: every pixel centre on a coarse grid lies in one.
  for (int y = 0; y < h; y += 7)
    for (int x = 0; x < w; x += 7) {
      int inside = 0;
      for (auto& s : full)
        if (x + 0.5f >= s.min.x && x + 0.5f < s.min.x + s.size.x && y + 0.5f >= s.min.y &&
            y + 0.5f < s.min.y + s.size.y)
          ++inside;
      ASSERT_EQ(inside, 1) << x << "," << y;
    }
}

namespace {

struct SceneFading : ::testing::Test, orca::testing::EngineFixture {
  SceneFading() {
    engine.registerScene("A", sceneFromCode([](Scene& s) { s.create("inA"); }));
    engine.registerScene("B", sceneFromCode([](Scene& s) { s.create("inB"); }));
    engine.loadSceneNow("A");
  }
  ScreenFader* cover() { return engine.findObjectOfType<ScreenFader>(); }
};

}  // namespace

TEST_F(SceneFading, CoversThenChangesSceneThenClearsAndGoesAway) {
  ASSERT_TRUE(SceneFader::fadeToScene("B", 1.0f));
  engine.time.timeScale = 0;  // runs on real time: a paused game changes scene too
  frames(30);
  EXPECT_EQ(engine.activeScene().name(), "A");
  EXPECT_NEAR(cover()->amount, 0.5f, 0.02f);
  frames(33);
  EXPECT_EQ(engine.activeScene().name(), "B");
  EXPECT_GT(cover()->amount, 0.9f);
  frames(63);
  EXPECT_EQ(cover(), nullptr);
  EXPECT_TRUE(logged().empty());
}

TEST_F(SceneFading, RefusesAnUnknownSceneAndASecondChangeUnderWay) {
  EXPECT_FALSE(SceneFader::fadeToScene("Nowhere"));
  EXPECT_TRUE(loggedContains("no scene named 'Nowhere'"));
  EXPECT_EQ(cover(), nullptr);
  ASSERT_TRUE(SceneFader::fadeToScene("B"));
  EXPECT_FALSE(SceneFader::fadeToScene("A"));
  EXPECT_TRUE(loggedContains("another is under way"));
  frames(200);
  EXPECT_EQ(engine.activeScene().name(), "B");
}
