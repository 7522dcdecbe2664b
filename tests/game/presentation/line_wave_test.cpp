// Line waves: the vertices of the sine line (size, centring, the warp envelope and its inverse,
// the walk), the colliders laid along it, and the two control panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/register_render.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/presentation/CurrentPush.hpp"
#include "game/presentation/LineWave.hpp"
#include "game/presentation/LineWaveCollider.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {
namespace {

using orca::vec3;
constexpr float kPi = 3.14159265358979f;

struct LineWaveTest : ::testing::Test, orca::testing::EngineFixture {
  LineWaveTest() {
    // A new fixture is made for each case, but the static runs the comma expression once per
    // process, so the component types are registered one time only.
    static bool registered = (orca::registerPhysics(), orca::registerRender(), game::registerGame(), true);
    (void)registered;
    orca::PhysicsWorld::ensure(engine);
  }
  // The renderer goes on before the wave, which draws into it. Fields set on the result before the
  // next `frames` call are in place when the vertices are first worked out.
  template <class W>
  W* wave(const char* name = "Wave") {
    orca::GameObject* o = make(name);
    o->addComponent<orca::LineRenderer>();
    return o->addComponent<W>();
  }
  static std::vector<vec3> points(const LineWaveShape& w) { return w.line()->positions; }
};

TEST_F(LineWaveTest, ASizeOfTwoOrLessDrawsATwoVertexLine) {
  for (int size : {-4, 0, 1, 2}) {
    SCOPED_TRACE(size);
    auto* w = wave<LineWave>();
    w->size = size;
    frames(1);
    EXPECT_EQ(w->size, 2);
    EXPECT_EQ(w->line()->positionCount(), 2);
  }
}

// Vertices are length / size apart, 10 / 300, so vertex 150 lies at x = 5 and the last one, 299,
// just short of 10. With `amp` 2 and an envelope of sin(pi * 150 / 300) = 1 the middle reaches the
// full -2.
TEST_F(LineWaveTest, ACentredCrestSitsAtMinusTheAmplitudeInTheMiddle) {
  auto* w = wave<LineWave>();  // centred, crest in the middle, warp on, 300 vertices
  w->amp = 2;
  frames(1);
  const auto p = points(*w);
  ASSERT_EQ(p.size(), 300u);
  EXPECT_NEAR(p[150].y, -2.0f, 1e-4f);  // the envelope is 1 in the middle
  EXPECT_NEAR(p[150].x, 5.0f, 1e-4f);   // half of the length 10
  EXPECT_NEAR(p[150].z, 0.0f, 1e-6f);
}

TEST_F(LineWaveTest, TheWarpEnvelopeIsZeroAtTheStartAndLargestInTheMiddle) {
  struct Case {
    bool warp;
    float warpRandom;
  };
  for (const Case& c : {Case{true, 0}, Case{true, 2}, Case{false, 0}}) {
    SCOPED_TRACE(std::to_string(c.warp) + " " + std::to_string(c.warpRandom));
    auto* w = wave<LineWave>();
    w->size = 100;
    w->warp = c.warp;
    w->warpRandom = c.warpRandom;
    w->centered = false;
    w->freq = 3.25f;
    frames(1);
    const auto p = points(*w);
    for (int i : {0, 13, 50, 77, 99}) {
      const float angle = (2 * kPi / 100) * i * 3.25f;
      // Worked for vertex 50: the angle is 3.25 pi, with a sine of about -0.707. The envelope
      // there is sin(pi / 2) = 1 for `warpRandom` 0 and sin(3 pi / 2) = -1 for 2, so y is -0.707
      // or +0.707. At vertex 0 the envelope is the sine of a whole number of pi, hence 0.
      const float envelope = c.warp ? std::sin((c.warpRandom + 1) * kPi * (100 - i) / 100) : 1.0f;
      EXPECT_NEAR(p[i].y, envelope * std::sin(angle), 1e-4f) << "vertex " << i;
      EXPECT_NEAR(p[i].x, 0.1f * i, 1e-4f);
    }
  }
}

TEST_F(LineWaveTest, AnInvertedEnvelopeHalvesTheAmplitudeAndMovesVertexZeroOntoVertexOne) {
  auto* w = wave<LineWave>();
  w->size = 40;
  w->warpInvert = true;
  w->centered = false;
  frames(1);
  const auto p = points(*w);
  // The inverted envelope is a divisor and is about 0 at vertex 0, so that vertex takes the place
  // of vertex 1 instead of a huge or infinite height.
  EXPECT_EQ(p[0], p[1]);
  EXPECT_TRUE(std::isfinite(p[0].y));
  const float angle = (2 * kPi / 40) * 20 * 2.5f;
  // At the middle the angle is 2.5 pi, so its sine is 1, and the envelope is 1 too: the height is
  // 0.5.
  EXPECT_NEAR(p[20].y, 0.5f * std::sin(angle) / std::sin(kPi * 20 / 40), 1e-4f);
  EXPECT_TRUE(w->warpInvert);
  // Without the envelope the inversion is cleared for good.
  w->warp = false;
  frames(1);
  EXPECT_FALSE(w->warpInvert);
  w->warp = true;
  frames(1);
  EXPECT_FALSE(w->warpInvert);
}

// `centCrest` starts set and is cleared by the frame itself, so the cases that turn `centered` off
// do not have to touch it.
TEST_F(LineWaveTest, ANonCentredWaveClearsItsCrestFlag) {
  auto* w = wave<LineWave>();
  w->centered = false;
  frames(1);
  EXPECT_FALSE(w->centCrest);
}

TEST_F(LineWaveTest, WalkAutoMovesCrestsTowardTheEndAndWalkManualOnlyShifts) {
  // Gives the x of the highest point in the first half of the line. With frequency 1 an unshifted
  // crest is at vertex 75, x = 2.5; a walk must keep it below x = 5, where the search ends.
  auto crest = [](const std::vector<vec3>& p) {
    size_t best = 0;
    for (size_t i = 1; i < p.size() / 2; ++i)
      if (p[i].y > p[best].y) best = i;
    return p[best].x;
  };
  auto* still = wave<LineWave>("Still");
  auto* walking = wave<LineWave>("Walking");
  auto* shifted = wave<LineWave>("Shifted");
  for (auto* w : {still, walking, shifted}) {
    w->warp = false;
    w->centered = false;
    w->freq = 1;
  }
  walking->walkAuto = 3;
  shifted->walkManual = 0.8f;
  frames(1);
  const float still0 = crest(points(*still)), walk0 = crest(points(*walking)), shift0 = crest(points(*shifted));
  frames(10);
  EXPECT_FLOAT_EQ(crest(points(*still)), still0);
  EXPECT_GT(crest(points(*walking)), walk0);
  EXPECT_FLOAT_EQ(crest(points(*shifted)), shift0);
  EXPECT_GT(shift0, still0);  // a positive manual walk moves the crest along the line
}

TEST_F(LineWaveTest, AmpByFreqScalesByTheSineOfFreqTimesPi) {
  auto* w = wave<LineWave>();
  w->ampByFreq = true;
  w->freq = 2.5f;  // sin(2.5 pi) = 1
  w->amp = 3;
  frames(1);
  EXPECT_NEAR(points(*w)[150].y, -3.0f, 1e-3f);
  w->freq = 2;  // sin(2 pi) = 0: a flat line
  frames(1);
  for (const vec3& p : points(*w)) EXPECT_NEAR(p.y, 0.0f, 1e-4f);
}

TEST_F(LineWaveTest, TheGapBetweenCollidersIsKeptWithinOneToTwenty) {
  struct Case {
    int gap, stored;
    size_t colliders;
  };
  // The colliders step over the 300 vertices from 0, so their count is 300 / gap rounded up: gap 7
  // uses vertices 0, 7 and so on up to 294, which makes 43. A gap of 0 has to become 1, since a
  // step of 0 would never reach the end.
  const Case cases[] = {{-3, 1, 300}, {0, 1, 300}, {1, 1, 300}, {5, 5, 60}, {20, 20, 15}, {25, 20, 15}, {7, 7, 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    auto* w = wave<LineWaveCollider>();
    w->collidersGap = c.gap;
    frames(1);
    EXPECT_EQ(w->collidersGap, c.stored);
    EXPECT_EQ(w->placed().size(), c.colliders);
    engine.destroy(&w->gameObject());
  }
}

TEST_F(LineWaveTest, CollidersAreKeptFromFrameToFrameAndFollowTheWave) {
  auto* w = wave<LineWaveCollider>();
  w->transform().setPosition({1, 2, 3});
  frames(1);
  // A copy of the list, to show later that the same objects are still in use and not just equally
  // many.
  const auto first = w->placed();
  ASSERT_EQ(first.size(), 60u);
  orca::GameObject* proto = w->prototype();
  EXPECT_FALSE(proto->activeSelf());
  EXPECT_NE(proto->getComponent<orca::BoxCollider>(), nullptr);
  // Collider k sits on vertex k * 5, for the gap of 5 that gives 60 colliders. Adding `at` is
  // enough because the wave is neither rotated nor scaled.
  auto expectOnWave = [&](vec3 at) {
    const auto p = points(*w);
    for (size_t k : {0u, 1u, 30u, 59u}) {
      orca::GameObject* c = w->placed()[k].get();
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->activeInHierarchy());
      EXPECT_NEAR(glm::length(c->transform().position() - (at + p[k * 5])), 0, 1e-4f);
      EXPECT_NEAR(c->transform().localScale().x, w->colliderSize, 1e-6f);
    }
  };
  expectOnWave({1, 2, 3});
  // Moved, resized and walking: the same copies follow.
  w->transform().setPosition({-4, 0, 2});
  w->walkAuto = 3;
  w->colliderSize = 0.5f;
  frames(2);
  EXPECT_EQ(w->placed(), first);
  expectOnWave({-4, 0, 2});
  // Fewer colliders: the extra copies go, the rest stay.
  w->collidersGap = 10;
  frames(1);
  ASSERT_EQ(w->placed().size(), 30u);
  EXPECT_EQ(w->placed()[0], first[0]);
  frames(1);
  EXPECT_EQ(first[59].get(), nullptr);
  // A copy removed by someone else is made again.
  engine.destroy(w->placed()[3].get());
  frames(2);
  ASSERT_NE(w->placed()[3].get(), nullptr);
  // The gap is 10 by now, so copy 3 belongs on vertex 30.
  EXPECT_NEAR(glm::length(w->placed()[3]->transform().position() - (vec3(-4, 0, 2) + points(*w)[30])), 0, 1e-4f);
}

// Counts the trigger events a body receives from the wave's colliders, and the physics steps
// in which it was touched by any of them.
struct TriggerLog : orca::Component {
  int enters = 0, stays = 0, exits = 0, stepsTouched = 0;
  int64_t lastStep = -1;
  void onTriggerEnter(orca::Collider&) override { ++enters, touched(); }
  void onTriggerStay(orca::Collider&) override { ++stays, touched(); }
  void onTriggerExit(orca::Collider&) override { ++exits; }
  // Several colliders can report in one physics step, and only the first of them raises
  // `stepsTouched`. `lastStep` starts at -1 so that step 0 would count too. Exits do not come
  // here, since they are no sign of contact.
  void touched() {
    const int64_t step = orca::engine().time.fixedStepCount;
    if (step != lastStep) ++stepsTouched;
    lastStep = step;
  }
};

TEST_F(LineWaveTest, ABodyInTheWaveEntersOnceStaysAndLeavesOnce) {
  orca::GameObject* current = make("Current");
  current->addComponent<orca::LineRenderer>();
  orca::GameObject* holder = make("Colliders", &current->transform());
  // This child is in place before the wave component is added, so the copies are made from it and
  // are trigger spheres. It is inactive so that the template itself touches nothing.
  orca::GameObject* col = make("col", &holder->transform());
  col->addComponent<orca::SphereCollider>()->isTrigger = true;
  col->setActive(false);
  auto* w = current->addComponent<LineWaveCollider>();
  w->amp = 0;
  w->lengh = 10;
  w->waveCollider = WaveColliders::Sphere;
  w->colliderSize = 1;  // radius 0.5, a collider every 1/6 unit
  orca::GameObject* body = make("Body");
  body->transform().setPosition({5, 0, 0});
  body->addComponent<orca::SphereCollider>()->radius = 0.5f;
  body->addComponent<orca::Rigidbody>()->useGravity = false;
  auto* log = body->addComponent<TriggerLog>();
  seconds(0.5);
  // Centres are 5 * 10 / 300 = 1/6 apart and touch the body within 0.5 + 0.5 = 1 of x = 5, which
  // gives 11 to 13 of them, depending on whether the two at the very edge count.
  const int entered = log->enters;  // the colliders within reach of x = 5, about a dozen
  EXPECT_GE(entered, 10);
  EXPECT_LE(entered, 13);
  const int64_t step0 = engine.time.fixedStepCount;
  const int touched0 = log->stepsTouched;
  seconds(0.5);
  // Still inside: touched in every step, no collider entered again, none left.
  EXPECT_EQ(log->stepsTouched - touched0, static_cast<int>(engine.time.fixedStepCount - step0));
  EXPECT_EQ(log->enters, entered);
  EXPECT_EQ(log->exits, 0);
  EXPECT_GT(log->stays, 0);
  // The wave moves away from the body: each collider it touched is left once.
  current->transform().setPosition({0, 5, 0});
  seconds(0.2);
  EXPECT_EQ(log->exits, entered);
  EXPECT_EQ(log->enters, entered);
  const int stays = log->stays;
  seconds(0.2);
  EXPECT_EQ(log->stays, stays);
}

TEST_F(LineWaveTest, SphereCollidersReplaceTheBoxKeepingTheTriggerFlag) {
  auto* w = wave<LineWaveCollider>();
  frames(1);
  // Set on the box by hand, so that finding the flag on the sphere shows it was carried over in
  // the swap.
  w->prototype()->getComponent<orca::BoxCollider>()->isTrigger = true;
  w->waveCollider = WaveColliders::Sphere;
  frames(2);
  orca::GameObject* proto = w->prototype();
  EXPECT_EQ(proto->getComponent<orca::BoxCollider>(), nullptr);
  ASSERT_NE(proto->getComponent<orca::SphereCollider>(), nullptr);
  EXPECT_TRUE(proto->getComponent<orca::SphereCollider>()->isTrigger);
  for (const auto& c : w->placed()) EXPECT_EQ(c->getComponent<orca::BoxCollider>(), nullptr);
}

TEST_F(LineWaveTest, ATargetSetsTheLengthAndPointsTheLineAtIt) {
  auto* w = wave<LineWaveCollider>();
  orca::GameObject* target = make("Target");
  target->transform().setPosition({0, 0, 8});
  w->targetOptional = target;
  // Set to Middle to show that a target overrides it with Start. The length becomes the distance,
  // 8, and the local x axis, along which the line runs, turns to +z.
  w->origin = Origins::Middle;
  frames(1);
  EXPECT_EQ(w->origin, Origins::Start);
  EXPECT_NEAR(w->lengh, 8.0f, 1e-5f);
  EXPECT_NEAR(glm::length(w->transform().right() - vec3(0, 0, 1)), 0, 1e-5f);
  // Colliders run from the wave to the target.
  const auto& c = w->placed();
  // With 60 colliders the last is on vertex 295, at 8 * 295 / 300 = 7.87, a little short of the
  // target.
  EXPECT_NEAR(c.back()->transform().position().z, 8.0f * 295 / 300, 1e-3f);
}

TEST_F(LineWaveTest, ACurrentCarriesThePlayerAlongOncePerStepAndNothingElse) {
  // A flat wave along x with big overlapping trigger colliders that push.
  orca::GameObject* current = make("Current");
  current->addComponent<orca::LineRenderer>();
  orca::GameObject* holder = make("Colliders", &current->transform());
  orca::GameObject* col = make("col", &holder->transform());
  col->addComponent<orca::SphereCollider>()->isTrigger = true;
  col->addComponent<CurrentPush>()->speed = 2;
  col->setActive(false);
  auto* w = current->addComponent<LineWaveCollider>();
  w->amp = 0;
  w->lengh = 10;
  w->waveCollider = WaveColliders::Sphere;
  w->colliderSize = 3;  // each touches several of its neighbours' places
  auto body = [&](const char* name, const char* tag) {
    orca::GameObject* o = make(name);
    o->tag = tag;
    o->transform().setPosition({5, 0, 0});
    o->addComponent<orca::SphereCollider>()->radius = 0.5f;
    o->addComponent<orca::Rigidbody>()->useGravity = false;
    return o;
  };
  orca::GameObject* player = body("Orca", "Player");
  orca::GameObject* stone = body("Stone", "Untagged");
  // The distance of 1.2 is more than the two radii, 0.5 + 0.5, so the bodies do not push each
  // other. It is less than the current's reach of 1.5 + 0.5 = 2, so the stone is touched and must
  // still stay put.
  stone->transform().setPosition({5, 0, 1.2f});  // inside the current, clear of the orca
  seconds(1.0);
  // About two dozen colliders touch the player at once, with centres 1/6 apart and a reach of 2 to
  // each side. At speed 2, one push per step gives 2 units in the second; one push per collider
  // would give more than 40.
  const float moved = player->transform().position().x - 5;
  EXPECT_GT(moved, 1.5f);  // about 2 a second, not 2 for every collider touched
  EXPECT_LT(moved, 2.5f);
  EXPECT_NEAR(stone->transform().position().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
