/*
 * Checks that the debug view outlines colliders and rays by counting the lines present when the
 * renderer would draw them. Each test builds an engine with one box, steps frames and reads the
 * counter after them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/physics_debug_view.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/render_system.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// Counts the debug lines the renderer would draw, at its point in the frame.
struct LineCounter : System {
  size_t drawn = 0;
  void render() override { drawn = DebugDraw::lines().size(); }
};

// Casts a ray late in the frame, after the frame updates.
struct LateRay : Component {
  void lateUpdate() override { Physics::raycast({0, 0, -5}, {0, 0, 1}); }
};

struct DebugViewFixture : orca::testing::EngineFixture {
  explicit DebugViewFixture(bool keyToggles) {
    registerPhysics();
    PhysicsWorld::ensure(engine);
    InputSystem::ensure(engine);
    engine.addSystem(std::make_unique<app::PhysicsDebugView>(keyToggles));
    counter = engine.addSystem(std::make_unique<LineCounter>());
    engine.addSystem(RenderSystem::createHeadless());
    make("crate")->addComponent<BoxCollider>();
  }
  // The lines are reached through static functions rather than through this engine, so they are
  // emptied here for the next test.
  ~DebugViewFixture() { DebugDraw::clear(); }
  // The tap takes effect in the frame that follows, so on return the view has switched and the
  // count is fresh.
  void pressF3() {
    InputSystem::current()->scripted().tap(KeyCode::F3);
    frames(1);
  }
  LineCounter* counter = nullptr;
};

}  // namespace

TEST(PhysicsDebugView, F3TurnsItOnAndOffAndItsLinesAreDrawnEachFrame) {
  DebugViewFixture f(true);
  f.frames(1);
  EXPECT_FALSE(Physics::debugView()) << "off by default";
  EXPECT_EQ(f.counter->drawn, 0u);
  f.pressF3();
  ASSERT_TRUE(Physics::debugView());
  EXPECT_TRUE(f.loggedContains("Physics debug view on"));
  size_t outlines = f.counter->drawn;
  EXPECT_GE(outlines, 12u) << "a box has twelve edges";
  f.frames(3);
  // If lines piled up, the count would be four times as high after three more frames.
  EXPECT_EQ(f.counter->drawn, outlines) << "each frame's lines replace the last frame's";
  f.pressF3();
  EXPECT_FALSE(Physics::debugView());
  EXPECT_EQ(f.counter->drawn, 0u);
}

TEST(PhysicsDebugView, RaysCastLateInTheFrameAreDrawnToo) {
  DebugViewFixture f(true);
  f.pressF3();
  size_t outlines = f.counter->drawn;
  f.make("caster")->addComponent<LateRay>();
  f.frames(1);
  // One line more than the box alone: a ray cast in lateUpdate still gets into the same frame's
  // drawing.
  EXPECT_EQ(f.counter->drawn, outlines + 1);
}

TEST(PhysicsDebugView, WithoutTheKeyF3DoesNothingButTheViewStillDraws) {
  DebugViewFixture f(false);
  f.pressF3();
  EXPECT_FALSE(Physics::debugView());
  // Switched on by code, not by the key: the view object draws even when it ignores F3.
  Physics::setDebugView(true);
  f.frames(1);
  EXPECT_GE(f.counter->drawn, 12u);
}
