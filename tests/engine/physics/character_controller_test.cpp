/*
 * Moves a character controller through small scenes and checks where it ends, what its collision
 * flags say and whether it counts as grounded. The move cases share one test: build() sets the
 * floor and the walker, the case adds its obstacle, and a single move is compared with the
 * expected end. The remaining tests repeat move and step, because slopes, triggers and falling
 * show only over many steps.
 */
#include "engine/physics/character_controller.hpp"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;
using orca::testing::Recorder;

namespace {

// A character 2 tall and 0.5 in radius, standing on a floor whose top is at y = 0.
struct Characters : ::testing::Test, orca::testing::PhysicsFixture {
  // Null until build() has run, and at() reads through it, so each test builds first.
  CharacterController* walker = nullptr;
  // The default start leaves 0.01 between the feet and the floor, so the character does not begin
  // inside it. Positions are those of its centre, 1 above the feet.
  void build(vec3 at = {0, 1.01f, 0}, bool floor = true) {
    if (floor) box("floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* o = make("walker");
    o->transform().setPosition(at);
    walker = o->addComponent<CharacterController>();
  }
  vec3 at() const { return walker->transform().position(); }
};

struct MoveCase {
  const char* name;
  // A plain function that adds the obstacle, which lets the table below name scenes without
  // holding any objects.
  void (*scene)(Characters& t);
  vec3 start;
  vec3 motion;
  vec3 end;
  float tolerance;
  CollisionFlags flags;
};

class Moves : public Characters, public ::testing::WithParamInterface<MoveCase> {};

// Leaves just the floor that build() has made.
void open(Characters&) {}
// The near face is at x = 1.5, so a radius of 0.5 stops the centre at x = 1.
void wall(Characters& t) { t.box("wall", {2, 1, 0}, {1, 3, 10}); }
// The front is at x = 1 and the top at 0.2, so standing on it puts the centre at 1.2.
void lowStep(Characters& t) { t.box("step", {2, 0.1f, 0}, {2, 0.2f, 4}); }
// The same front with a top at 0.5. Too high to climb, it stops the centre at x = 0.5.
void highStep(Characters& t) { t.box("step", {2, 0.25f, 0}, {2, 0.5f, 4}); }
// The underside is at 2.5, which stops the centre at 1.5, with the head 1 above it.
void ceiling(Characters& t) { t.box("ceiling", {0, 3, 0}, {4, 1, 4}); }

}  // namespace

TEST_P(Moves, SlidesClimbsAndStopsAsTheWorldAllows) {
  const MoveCase& p = GetParam();
  build(p.start);
  p.scene(*this);
  CollisionFlags flags = walker->move(p.motion);
  EXPECT_NEAR(at().x, p.end.x, p.tolerance);
  EXPECT_NEAR(at().y, p.end.y, p.tolerance);
  EXPECT_NEAR(at().z, p.end.z, p.tolerance);
  // Compared as numbers so that a failure prints the flag values.
  EXPECT_EQ(static_cast<int>(flags), static_cast<int>(p.flags));
  // The grounded state must agree with the flags of the latest move.
  EXPECT_EQ(walker->isGrounded(), hasFlag(flags, CollisionFlags::Below));
}

// Flags tell what was met, not what was lost. The open move has no downward part and still reports
// Below, so the ground is found from 0.01 above it. Along the wall x stops at 1 while z keeps its
// full 3. The low step is climbed without Sides, whereas the high one sets it. Landing would end
// at 0.5 without the floor and is held at 1.
INSTANTIATE_TEST_SUITE_P(
    Physics, Moves,
    ::testing::Values(
        MoveCase{"Open", open, {0, 1.01f, 0}, {1, 0, 0}, {1, 1, 0}, 0.03f, CollisionFlags::Below},
        MoveCase{"IntoAWall",
                 wall,
                 {0, 1.01f, 0},
                 {3, 0, 0},
                 {1, 1, 0},
                 0.03f,
                 CollisionFlags::Sides | CollisionFlags::Below},
        MoveCase{"AlongAWall",
                 wall,
                 {0, 1.01f, 0},
                 {3, 0, 3},
                 {1, 1, 3},
                 0.1f,
                 CollisionFlags::Sides | CollisionFlags::Below},
        MoveCase{"UpALowStep", lowStep, {0, 1.01f, 0}, {2, -0.1f, 0}, {2, 1.2f, 0}, 0.03f, CollisionFlags::Below},
        MoveCase{"AgainstAHighStep",
                 highStep,
                 {0, 1.01f, 0},
                 {2, -0.1f, 0},
                 {0.5f, 1, 0},
                 0.03f,
                 CollisionFlags::Sides | CollisionFlags::Below},
        MoveCase{"IntoACeiling", ceiling, {0, 1.01f, 0}, {0, 2, 0}, {0, 1.5f, 0}, 0.03f, CollisionFlags::Above},
        MoveCase{"Falling", open, {0, 6, 0}, {0, -1, 0}, {0, 5, 0}, 1e-3f, CollisionFlags::None},
        MoveCase{"Landing", open, {0, 1.5f, 0}, {0, -1, 0}, {0, 1, 0}, 0.03f, CollisionFlags::Below}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Characters, SlopesUpToTheLimitCanBeWalkedUp) {
  for (float degrees : {30.0f, 60.0f}) {
    SCOPED_TRACE(degrees);
    // Both angles run in one test, so the floor, walker and ramp of the first round must go before
    // new ones take their places. The step lets the removal take effect.
    EngineFixture::engine.forEachObject([&](GameObject& o) { EngineFixture::engine.destroy(&o); });
    steps(1);
    build();
    // A long ramp rising towards +x from x = 1.
    BoxCollider* ramp = box("ramp", {1, 0, 0}, {20, 0.2f, 6});
    ramp->transform().setRotation(math::angleAxis(degrees, {0, 0, 1}));
    // A box turns about its centre. Moving the centre half its length, 10, along the turned axis
    // puts the ramp's low end at x = 1.
    ramp->transform().setPosition(vec3(1, 0, 0) + ramp->transform().rotation() * vec3(10, 0, 0));
    for (int i = 0; i < 40; ++i) {
      // The small downward part presses the walker onto the ground. Forty moves cover 4 in x,
      // about 3 of them on the ramp, which at 30 degrees lifts it by some 1.7; on the flat the
      // centre stays near 1.
      walker->move({0.1f, -0.1f, 0});
      steps(1);
    }
    if (degrees < walker->slopeLimit)
      EXPECT_GT(at().y, 2.0f);
    else
      EXPECT_LT(at().y, 1.3f);
  }
}

TEST_F(Characters, ACharacterCountsAsABodyForTriggers) {
  build();
  Recorder* zone = recorder(box("zone", {3, 1, 0}, {1, 1, 1}, true));
  for (int i = 0; i < 30; ++i) {
    walker->move({0.1f, 0, 0});
    // A step after each move gives the trigger a chance to notice the character on its way in.
    steps(1);
  }
  EXPECT_EQ(zone->count("enter walker"), 1);
  EXPECT_NEAR(at().x, 3.0f, 1e-3f) << "triggers do not block";
  // 0.1 in a step of 0.02 s.
  EXPECT_NEAR(walker->velocity().x, 5.0f, 1e-3f);
}

TEST_F(Characters, SimpleMoveFallsUntilItLands) {
  build({0, 4, 0});
  // The 3 m fall takes about 0.8 s, or 40 steps; the limit of 100 ends the loop if the walker does
  // not land.
  for (int i = 0; i < 100 && !walker->isGrounded(); ++i) {
    // The argument has no downward part, so the fall comes from simpleMove itself.
    walker->simpleMove({1, 0, 0});
    steps(1);
  }
  EXPECT_TRUE(walker->isGrounded());
  EXPECT_NEAR(at().y, 1.0f, 0.03f);
}

TEST_F(Characters, AnInactiveControllerDoesNotMoveAndSaysSo) {
  build();
  walker->setEnabled(false);
  // The call is harmless on a disabled controller: no flags, one log line and an unchanged
  // position.
  EXPECT_EQ(walker->move({1, 0, 0}), CollisionFlags::None);
  EXPECT_TRUE(loggedContains("CharacterController.move on 'walker': the controller is not active"));
  EXPECT_NEAR(at().x, 0.0f, 1e-6f);
}
