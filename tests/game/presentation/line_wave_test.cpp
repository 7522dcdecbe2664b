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
    static bool registered = (orca::registerPhysics(), orca::registerRender(), game::registerGame(), true);
    (void)registered;
    orca::PhysicsWorld::ensure(engine);
  }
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
  EXPECT_EQ(p[0], p[1]);
  EXPECT_TRUE(std::isfinite(p[0].y));
  const float angle = (2 * kPi / 40) * 20 * 2.5f;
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

TEST_F(LineWaveTest, ANonCentredWaveClearsItsCrestFlag) {
  auto* w = wave<LineWave>();
  w->centered = false;
  frames(1);
  EXPECT_FALSE(w->centCrest);
}

TEST_F(LineWaveTest, WalkAutoMovesCrestsTowardTheEndAndWalkManualOnlyShifts) {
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

TEST_F(LineWaveTest, CollidersLiveOneFrameAndFollowTheWave) {
  auto* w = wave<LineWaveCollider>();
  w->transform().setPosition({1, 2, 3});
  frames(1);
  const auto first = w->placed();
  ASSERT_EQ(first.size(), 60u);
  orca::GameObject* proto = w->prototype();
  EXPECT_FALSE(proto->activeSelf());
  EXPECT_NE(proto->getComponent<orca::BoxCollider>(), nullptr);
  const auto p = points(*w);
  for (size_t k : {0u, 1u, 30u, 59u}) {
    orca::GameObject* c = first[k].get();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_NEAR(glm::length(c->transform().position() - (vec3(1, 2, 3) + p[k * 5])), 0, 1e-4f);
    EXPECT_NEAR(c->transform().localScale().x, 0.2f, 1e-6f);
  }
  frames(1);
  for (const auto& c : first) EXPECT_EQ(c.get(), nullptr);
  EXPECT_EQ(w->placed().size(), 60u);
}

TEST_F(LineWaveTest, SphereCollidersReplaceTheBoxKeepingTheTriggerFlag) {
  auto* w = wave<LineWaveCollider>();
  frames(1);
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
  w->origin = Origins::Middle;
  frames(1);
  EXPECT_EQ(w->origin, Origins::Start);
  EXPECT_NEAR(w->lengh, 8.0f, 1e-5f);
  EXPECT_NEAR(glm::length(w->transform().right() - vec3(0, 0, 1)), 0, 1e-5f);
  // Colliders run from the wave to the target.
  const auto& c = w->placed();
  EXPECT_NEAR(c.back()->transform().position().z, 8.0f * 295 / 300, 1e-3f);
}

}  // namespace
}  // namespace game::testing
