#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/tween.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// Stands in for a UI rectangle: an anchored position held as a field.
struct Panel : Component {
  vec2 anchoredPosition{0, 0};
};

struct Tweening : ::testing::Test, orca::testing::EngineFixture {
  Panel* panel = make("panel")->addComponent<Panel>();
};

}  // namespace

TEST_F(Tweening, AnchoredXPassesHalfwayLinearlyAndEndsExactlyWithSnapping) {
  Tween::moveAnchored(*panel, {100, 0}, 0.5f, {.snap = true});
  for (int frame = 1; frame <= 15; ++frame) {
    engine.step(1.0f / 60);
    EXPECT_EQ(panel->anchoredPosition.x, std::round(panel->anchoredPosition.x)) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(panel->anchoredPosition.x, 50.0f);
  frames(15);
  EXPECT_EQ(panel->anchoredPosition, vec2(100, 0));
}

TEST_F(Tweening, WithoutSnappingStepsAreFractional) {
  Tween::moveAnchored(*panel, {100, 0}, 0.5f);
  frames(1);
  EXPECT_NEAR(panel->anchoredPosition.x, 100.0f / 30, 1e-4);
}

TEST_F(Tweening, TwoTweensOnOneTargetBothRunTheLaterLandingLast) {
  Tween::moveAnchored(*panel, {100, 0}, 1.0f);
  Tween::moveAnchored(*panel, {-100, 0}, 0.5f);
  seconds(0.25);
  EXPECT_NEAR(panel->anchoredPosition.x, -50.0f, 1e-3);  // the second one writes last
  seconds(0.5);
  EXPECT_NEAR(panel->anchoredPosition.x, 75.0f, 1e-3);   // the first goes on alone
  seconds(0.5);
  EXPECT_EQ(panel->anchoredPosition.x, 100.0f);
}

TEST_F(Tweening, RunsOnGameTimeUnlessAskedForRealTime) {
  struct Case {
    bool realTime;
    float expected;
  };
  for (Case c : {Case{false, 0.0f}, Case{true, 100.0f}}) {
    panel->anchoredPosition = {0, 0};
    engine.time.timeScale = 0;
    Tween::moveAnchored(*panel, {100, 0}, 0.5f, {.realTime = c.realTime});
    frames(40);
    EXPECT_EQ(panel->anchoredPosition.x, c.expected) << "real time " << c.realTime;
    engine.time.timeScale = 1;
    seconds(0.6);  // lets the game-time one finish before the next case
  }
}

TEST_F(Tweening, EndsSilentlyWhenItsTargetIsRemoved) {
  GameObject* o = make("box");
  auto h = Tween::move(*o, {10, 0, 0}, 1.0f);
  seconds(0.2);
  engine.destroy(o);
  frames(3);
  EXPECT_FALSE(Tween::running(h));
  EXPECT_TRUE(logged().empty());
}

TEST_F(Tweening, TransformMovesAndScalesWithTheirEasing) {
  GameObject* parent = make("parent");
  parent->transform().setLocalPosition({5, 0, 0});
  struct Case {
    const char* name;
    Tween::Handle (*start)(GameObject&, vec3, float, TweenOptions);
    vec3 (*read)(const Transform&);
  };
  const Case cases[] = {
      {"move", &Tween::move, [](const Transform& t) { return t.position(); }},
      {"moveLocal", &Tween::moveLocal, [](const Transform& t) { return t.localPosition(); }},
      {"scale", static_cast<Tween::Handle (*)(GameObject&, vec3, float, TweenOptions)>(&Tween::scale),
       [](const Transform& t) { return t.localScale(); }},
  };
  for (const Case& c : cases) {
    GameObject* o = make(c.name, &parent->transform());
    const vec3 from = c.read(o->transform());
    const vec3 to{3, 4, 5};
    c.start(*o, to, 1.0f, {.ease = Ease::OutQuad});
    seconds(0.5);
    const vec3 half = from + (to - from) * 0.75f;  // OutQuad at one half
    EXPECT_NEAR(glm::distance(c.read(o->transform()), half), 0.0f, 1e-3) << c.name;
    seconds(0.5);
    EXPECT_EQ(c.read(o->transform()), to) << c.name;
  }
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
    const Ease curve = static_cast<Ease>(e);
    EXPECT_NEAR(ease(curve, 0), 0.0f, 1e-6) << e;
    EXPECT_NEAR(ease(curve, 1), 1.0f, 1e-6) << e;
    EXPECT_EQ(ease(curve, -2), ease(curve, 0)) << e;
    EXPECT_EQ(ease(curve, 3), ease(curve, 1)) << e;
  }
  EXPECT_FLOAT_EQ(ease(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(ease(Ease::InOutQuad, 0.5f), 0.5f);
}
