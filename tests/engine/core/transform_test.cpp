/*
 * Works through the math helpers with hand-computed vectors and angles, then builds small object
 * trees to check how world values, lookups and component searches follow the parent links. The
 * math tests need no engine, while the hierarchy tests run on a fixture that supplies the engine
 * and a helper for making objects. Forward is +z, right is +x and up is +y throughout, and angles
 * are in degrees. Object tests change a transform and read it back at once, with no engine step
 * between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/testing.hpp"

using namespace orca;

namespace {
// Compares component by component, so a failure shows which axis is off. The tolerance is
// absolute: a rotation by 90 degrees leaves tiny residues where the exact answer is 0, which an
// exact comparison would reject.
void expectNear(vec3 a, vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(MathTest, PositiveYawTurnsRightAndPositivePitchLooksDown) {
  expectNear(math::euler(0, 90, 0) * math::kForward, {1, 0, 0});
  expectNear(math::euler(90, 0, 0) * math::kForward, {0, -1, 0});
  expectNear(math::euler(0, 0, 90) * math::kRight, {0, 1, 0});
}

TEST(MathTest, EulerRoundTripsIntoZeroTo360) {
  struct Case { vec3 in, out; };
  // Angles come back wrapped into one turn: -10 becomes 350 and 400 becomes 40. The tolerance is
  // looser here because the values are degrees that have been through a rotation and back.
  for (auto c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                 Case{{0, 400, 0}, {0, 40, 0}}, Case{{45, 180, 0}, {45, 180, 0}}}) {
    expectNear(math::eulerAngles(math::euler(c.in)), c.out, 1e-2f);
  }
}

TEST(MathTest, LookRotationFacesTheDirection) {
  expectNear(math::lookRotation({1, 0, 0}) * math::kForward, {1, 0, 0});
  // Facing straight back could be reached by a half turn about x, which would leave the object
  // upside down. Checking up as well as forward rules that out.
  expectNear(math::lookRotation({0, 0, -1}) * math::kUp, {0, 1, 0});
}

TEST(MathTest, SmoothingAndSteps) {
  EXPECT_FLOAT_EQ(math::moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  // A full step would reach 1.15, so the result has to stop at the target.
  EXPECT_FLOAT_EQ(math::moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
  // The short way from 350 to 10 crosses zero: +20, not -340.
  EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
  float v = 0, x = 0;
  // v carries the speed from one call to the next, so it must outlive the loop body. 200 steps of
  // 0.02 s make 4 s, many times the 0.3 s smoothing time, which is long enough to settle within
  // 1e-3.
  for (int i = 0; i < 200; ++i) x = math::smoothDamp(x, 10, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10, 1e-3f);
  EXPECT_TRUE(math::approximately(vec3{1, 2, 3}, vec3{1, 2, 3.000001f}));
  EXPECT_FALSE(math::approximately(vec3{1, 2, 3}, vec3{1, 2, 3.001f}));
}

struct Hierarchy : ::testing::Test, orca::testing::EngineFixture {};

TEST_F(Hierarchy, WorldValuesFollowParents) {
  GameObject* p = make("p");
  GameObject* c = make("c", &p->transform());
  p->transform().setPosition({10, 0, 0});
  p->transform().setEulerAngles({0, 90, 0});
  c->transform().setLocalPosition({0, 0, 1});
  // The parent's yaw of 90 turns the local offset (0, 0, 1) into (1, 0, 0), and adding its
  // position (10, 0, 0) gives (11, 0, 0).
  expectNear(c->transform().position(), {11, 0, 0});
  expectNear(c->transform().forward(), {1, 0, 0});
  // With no second argument, leaving the parent keeps the world position, so the local values must
  // be rewritten. The child then counts as a root beside p.
  c->transform().setParent(nullptr);
  expectNear(c->transform().position(), {11, 0, 0});
  EXPECT_EQ(engine.activeScene().roots().size(), 2u);
}

// World values are kept once read; every kind of change above an object must make its kept
// values stale, down the whole chain (checked against the chain of local matrices).
TEST_F(Hierarchy, KeptWorldValuesFollowEveryChangeAboveThem) {
  GameObject* a = make("a");
  GameObject* b = make("b", &a->transform());
  GameObject* c = make("c", &b->transform());
  GameObject* other = make("other");
  other->transform().setPosition({0, 5, 0});
  c->transform().setLocalPosition({0, 0, 1});
  Transform& ta = a->transform();
  Transform& tb = b->transform();
  Transform& tc = c->transform();
  // Recomputes the world matrix from local matrices alone, going up to the root. Each parent is
  // multiplied on the left, so the result for c is a * b * c and owes nothing to kept values.
  auto chain = [](const Transform& t) {
    mat4 m(1);
    for (const Transform* p = &t; p; p = p->parent()) m = p->localMatrix() * m;
    return m;
  };
  // The changes build on one another and run in this order. Moving "that object" tests something
  // only because the entry before it put b under other.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"grandparent moved", [&] { ta.setPosition({10, 0, 0}); }},
      {"parent moved locally", [&] { tb.setLocalPosition({0, 1, 0}); }},
      {"grandparent turned", [&] { ta.setEulerAngles({0, 90, 0}); }},
      {"parent scaled", [&] { tb.setLocalScale(vec3(2)); }},
      {"parent turned in place", [&] { tb.rotate(vec3(0, -90, 0)); }},
      {"parent turned about an axis", [&] { tb.rotate(vec3(0, 1, 0), 90); }},
      {"grandparent given Euler angles", [&] { ta.setLocalEulerAngles({30, 0, 0}); }},
      {"grandparent given a rotation", [&] { ta.setLocalRotation(math::euler(0, 45, 0)); }},
      {"parent moved under another object", [&] { tb.setParent(&other->transform(), false); }},
      {"that object moved", [&] { other->transform().translate({1, 0, 0}); }},
      {"parent taken out", [&] { tb.setParent(nullptr, true); }},
      {"the object itself turned", [&] { tc.lookAt({0, 0, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    (void)tc.position(), (void)tc.rotation(), (void)tc.worldToLocal();  // kept before the change
    change();
    const mat4 expected = chain(tc);
    expectNear(tc.position(), vec3(expected[3]));
    // A w of 0 leaves the translation out, and normalizing removes the parent's scale of 2.
    expectNear(tc.forward(), glm::normalize(vec3(expected * vec4(math::kForward, 0))));
    // The object's own world position must map back to its local origin, which exercises the
    // inverse matrix as well as the forward one.
    expectNear(tc.inverseTransformPoint(vec3(expected[3])), {0, 0, 0});
  }
}

TEST_F(Hierarchy, FindByNamePathAndTagSeesActiveObjectsOnly) {
  GameObject* canvas = make("Canvas");
  GameObject* hud = make("HUD", &canvas->transform());
  GameObject* text = make("TimeText", &hud->transform());
  text->tag = "Timer";
  EXPECT_EQ(engine.find("Canvas/HUD/TimeText"), text);
  EXPECT_EQ(engine.find("TimeText"), text);
  EXPECT_EQ(engine.findWithTag("Timer"), text);
  // The text object's own flag is untouched; it drops out of both searches because an object above
  // it is inactive. The search from a transform further down still finds it.
  hud->setActive(false);
  EXPECT_EQ(engine.find("TimeText"), nullptr);
  EXPECT_EQ(engine.findWithTag("Timer"), nullptr);
  EXPECT_EQ(canvas->transform().find("HUD/TimeText"), &text->transform());
}

TEST_F(Hierarchy, ComponentsInChildrenAndParents) {
  struct Mark : Component {};
  GameObject* p = make("p");
  GameObject* c = make("c", &p->transform());
  auto* m = c->addComponent<Mark>();
  EXPECT_EQ(p->getComponentInChildren<Mark>(), m);
  EXPECT_EQ(c->getComponentInParent<Mark>(), m);
  c->setActive(false);
  EXPECT_EQ(p->getComponentInChildren<Mark>(), nullptr);
  // Passing true includes inactive objects; without it the search skips c and the component on it.
  EXPECT_EQ(p->getComponentInChildren<Mark>(true), m);
  EXPECT_EQ(p->getComponentsInChildren<Mark>(true).size(), 1u);
}
