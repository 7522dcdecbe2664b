/*
 * Checks what a state's motion does to the parts of an object: named motions such as tailBeat,
 * flagWave and bob, property tracks, cross-fades and layer weights. The body carries a nested
 * chain of three segments and an animator. Many tests call hold(), which freezes one state at a
 * chosen phase so that the pose can be compared with exact angles; others assign a controller of
 * their own. Several expectations rest on a motion adding to the part's own pose and leaving
 * nothing behind once it stops.
 */
#include <cmath>

#include "tests/engine/anim/anim_fixture.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

struct MotionsTest : AnimFixture {
  GameObject* body = nullptr;
  Animator* anim = nullptr;
  MotionsTest() {
    body = make("Body");
    Transform* t = &body->transform();
    // t moves down to the segment just made, so each becomes the child of the one before and not
    // its sibling.
    for (const char* n : {"Seg0", "Seg1", "Seg2"}) t = &make(n, t)->transform();
    anim = body->addComponent<Animator>();
  }
  // One looping state "s" playing `m`, held at `phase` (speed 0).
  void hold(Motion m, float phase, std::vector<AnimatorParameter> params = {}, bool loop = true) {
    auto s = state("s", 1.0f, loop);
    s.motion = std::move(m);
    // The controller must be in place before play can find "s" in it. "rest" has no motion and
    // serves tests that leave or fade out "s".
    anim->controller = controllerOf(std::move(params), {s, state("rest")});
    anim->speed = 0.0f;
    anim->play("s", 0, phase);
    // One frame writes the pose; at speed 0 it does not move the phase.
    frames(1);
  }
  // Spells out the whole path from the body, so seg(2) looks up "Seg0/Seg1/Seg2". Valid for 0 to
  // 2.
  Transform& seg(int i) {
    std::string path = "Seg0";
    for (int k = 1; k <= i; ++k) path += "/Seg" + std::to_string(k);
    return *body->transform().find(path);
  }
};

Motion motion(std::string name, std::string target, std::map<std::string, float, std::less<>> values) {
  Motion m;
  m.name = std::move(name);
  m.target = std::move(target);
  m.values = std::move(values);
  return m;
}

}  // namespace

TEST_F(MotionsTest, TailBeatSwingsEachSegmentOfTheChainLaterThanTheOneBefore) {
  // Each segment lags the one before by a quarter cycle, so the sine is read at 0.25, 0 and -0.25,
  // giving 30, 0 and -30.
  hold(motion("tailBeat", "Seg0", {{"amplitude", 30}, {"segments", 3}, {"lag", 0.25f}}), 0.25f);
  EXPECT_NEAR(yaw(seg(0)), 30.0f, 0.01f);  // a quarter loop: the first segment at its peak
  EXPECT_NEAR(yaw(seg(1)), 0.0f, 0.01f);   // the next a quarter cycle behind
  EXPECT_NEAR(yaw(seg(2)), -30.0f, 0.01f);
}

TEST_F(MotionsTest, FlagWaveGrowsTowardsTheTip) {
  // With no lag all three segments are at their peak, which leaves only the growth: segment i gets
  // (i + 1) / 3 of the amplitude.
  hold(motion("flagWave", "Seg0", {{"amplitude", 30}, {"segments", 3}, {"lag", 0}}), 0.25f);
  EXPECT_NEAR(yaw(seg(0)), 10.0f, 0.01f);
  EXPECT_NEAR(yaw(seg(1)), 20.0f, 0.01f);
  EXPECT_NEAR(yaw(seg(2)), 30.0f, 0.01f);
}

TEST_F(MotionsTest, BobRaisesAlongItsAxis) {
  // Starting away from the origin shows that the bob is added: y becomes 2 + 0.5 at the peak,
  // while x and z stay.
  seg(0).setLocalPosition({1, 2, 3});
  hold(motion("bob", "Seg0", {{"amplitude", 0.5f}}), 0.25f);
  EXPECT_TRUE(math::approximately(seg(0).localPosition(), vec3(1, 2.5f, 3)));
}

TEST_F(MotionsTest, ParameterScalesTheStrength) {
  // The strength works out as base + gain × the parameter's size without its sign: 0.5 at 0, so 10
  // × 0.5 = 5, and 1.5 at -1, so 15.
  Motion m = motion("tailBeat", "Seg0", {{"amplitude", 10}, {"base", 0.5f}, {"gain", 1}});
  m.parameter = "Forward";
  hold(m, 0.25f, {param("Forward", AnimatorParameterType::Float)});
  EXPECT_NEAR(yaw(seg(0)), 5.0f, 0.01f);
  anim->setFloat("Forward", -1.0f);
  frames(1);
  EXPECT_NEAR(yaw(seg(0)), 15.0f, 0.01f);
}

TEST_F(MotionsTest, AStateWithoutMotionReturnsThePartToItsOwnPose) {
  seg(0).setLocalEulerAngles({0, 10, 0});
  hold(swing("Seg0", 90), 1.0f, {}, false);
  EXPECT_NEAR(yaw(seg(0)), 100.0f, 0.01f);  // on top of the part's own rotation
  anim->play("rest");
  frames(1);
  EXPECT_NEAR(yaw(seg(0)), 10.0f, 0.01f);
}

TEST_F(MotionsTest, CrossFadeBlendsTheTwoStates) {
  hold(swing("Seg0", 90), 1.0f, {}, false);  // held at its end pose while it fades out
  // Undoes the speed of 0 set by hold(). The swing does not loop, so it stays at 90 degrees while
  // its clock runs on.
  anim->speed = 1.0f;
  anim->crossFade("rest", 1.0f);
  seconds(0.5);
  // Half way through a one-second fade leaves 90 × 0.5. The tolerance equals one frame of the
  // fade, 90 / 60 = 1.5 degrees.
  EXPECT_NEAR(yaw(seg(0)), 45.0f, 1.5f);
  seconds(0.55);
  EXPECT_NEAR(yaw(seg(0)), 0.0f, 0.01f);
}

TEST_F(MotionsTest, MotionsRideOnTopOfWhateverElseMovesThePart) {
  // An empty target moves the animator's own object.
  hold(motion("bob", "", {{"amplitude", 1}}), 0.25f);
  EXPECT_NEAR(body->transform().position().y, 1.0f, 1e-5f);
  body->transform().translate({5, 0, 0});  // a script moves the object between frames
  frames(1);
  // The script's move on x is kept and the bob is still 1 on y; adding the offset anew to the
  // already moved position would give 2.
  EXPECT_TRUE(math::approximately(body->transform().position(), vec3(5, 1, 0)));
}

TEST_F(MotionsTest, TracksSetPositionScaleRotationAndDefinedProperties) {
  float alpha = 1.0f;
  // The getter's result says whether an object has the property, here only "Seg0". Values travel
  // as vec3, so the single number is read from x.
  AnimProperties::define({"alpha",
                          [&](GameObject& o, vec3& v) { return o.name == "Seg0" ? (v = vec3(alpha), true) : false; },
                          [&](GameObject&, vec3 v) { alpha = v.x; }});
  Motion m;
  auto track = [](const char* property, const char* target, vec3 a, vec3 b) {
    // Key times are in seconds, not fractions of the state: position at 1 s of 2 s is 5, whereas
    // reading 0.5 as the key time would give 2.5.
    return PropertyTrack{property, target, {{0.0f, a}, {2.0f, b}}};
  };
  m.tracks = {track("position", "Seg0", {0, 0, 0}, {10, 0, 0}), track("scale", "Seg0", vec3(0), vec3(2)),
              track("rotation", "Seg0", {0, 0, 0}, {0, 90, 0}), track("alpha", "Seg0", vec3(0), vec3(1))};
  auto s = state("popup", 2.0f, false);
  s.motion = m;
  anim->controller = controllerOf({}, {s});
  anim->play("popup", 0, 0.5f);  // one second into the two-second state
  anim->speed = 0.0f;
  frames(1);
  EXPECT_TRUE(math::approximately(seg(0).localPosition(), vec3(5, 0, 0)));
  EXPECT_TRUE(math::approximately(seg(0).localScale(), vec3(1)));
  EXPECT_NEAR(yaw(seg(0)), 45.0f, 0.01f);
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
}

TEST_F(MotionsTest, MissingPartsMotionsAndPropertiesAreLoggedOnce) {
  Motion m = motion("wobble", "", {});
  m.tracks = {PropertyTrack{"glow", "", {{0, vec3(1)}}}};
  auto a = state("a");
  a.motion = m;
  auto b = state("b");
  b.motion = swing("Nope");
  anim->controller = controllerOf({}, {a, b});
  // Several frames in each state, so a mistake that was logged on each update would push the
  // counts above one.
  frames(3);
  anim->play("b");
  frames(3);
  EXPECT_EQ(logCount("no motion named 'wobble'"), 1);
  EXPECT_EQ(logCount("has no animatable property 'glow'"), 1);
  EXPECT_EQ(logCount("no part 'Nope' below 'Body'"), 1);
  EXPECT_EQ(logged().size(), 3u);
}

TEST_F(MotionsTest, HigherLayersOverrideTheLowerByTheirWeight) {
  auto base = state("open", 1.0f, false);
  base.motion = swing("Seg0", 90);
  auto c = controllerOf({}, {base});
  AnimatorLayer top;
  top.name = "Top";
  top.weight = 0.5f;
  // Swinging by 0 degrees is not the same as having no motion: this layer actively pulls the part
  // towards its own pose.
  auto shut = state("shut", 1.0f, false);
  shut.motion = swing("Seg0", 0);
  top.states = {shut};
  c->layers.push_back(top);
  anim->controller = c;
  anim->play("open", 0, 1.0f);
  anim->speed = 0.0f;
  frames(1);
  // Half of the lower layer's 90 degrees remains at weight 0.5; at weight 1 nothing of it does.
  EXPECT_NEAR(yaw(seg(0)), 45.0f, 0.01f);
  anim->setLayerWeight(1, 1.0f);
  frames(1);
  EXPECT_NEAR(yaw(seg(0)), 0.0f, 0.01f);
}

TEST_F(MotionsTest, ABadParameterLeavesThePartWhereItWas) {
  Motion m = motion("tailBeat", "Seg0", {{"amplitude", 10}});
  m.parameter = "Forward";
  hold(m, 0.25f, {param("Forward", AnimatorParameterType::Float)});
  float before = yaw(seg(0));
  // NaN spreads through any arithmetic, so a strength taken from it would spoil the rotation if it
  // were written.
  anim->setFloat("Forward", std::nanf(""));
  frames(2);
  EXPECT_TRUE(std::isfinite(seg(0).localRotation().w));
  EXPECT_NEAR(yaw(seg(0)), 0.0f, 0.01f);  // nothing written: back to its own pose
  // Shows that the motion did turn the part before, so the 0 above is a return and not a pose that
  // never changed.
  EXPECT_NE(before, 0.0f);
}
