/*
 * Drives rigid bodies through the physics world in fixed steps of 0.02 s and checks where they end
 * up, how fast they go and which collisions are reported. The tests build boxes, attach bodies,
 * let steps pass and compare with values worked out by hand. Two tables run one test body over
 * many cases, landings and force modes; the other tests cover collision messages, constraints,
 * kinematic motion, child colliders and bad values.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;
using orca::testing::Recorder;

namespace {

// Joins the test framework's base with the physics world, so the helpers can be called directly
// from the tests.
struct Bodies : ::testing::Test, orca::testing::PhysicsFixture {};

struct Drop {
  const char* name;
  float height;     // of the box's centre above the floor's top
  float thickness;  // of the floor
  float speed;      // downward, at the start
};

class Falling : public Bodies, public ::testing::WithParamInterface<Drop> {};

}  // namespace

TEST_P(Falling, ADynamicBoxComesToRestOnAStaticFloor) {
  const Drop& d = GetParam();
  // The centre lies half a thickness below zero, which keeps the floor's top at y = 0 for all the
  // cases.
  box("floor", {0, -d.thickness / 2, 0}, {20, d.thickness, 20});
  BoxCollider* crate = box("crate", {0, d.height, 0}, {1, 1, 1});
  Rigidbody* rb = body(crate, false);
  rb->setVelocity({0, -d.speed, 0});
  // The longest drop, from 20, needs about 2 s to land, which leaves a second to settle.
  seconds(3.0, kStep);
  // The crate is 1 high, so at rest its centre is 0.5 above the floor.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(glm::length(rb->velocity()), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Falling,
                         ::testing::Values(Drop{"Short", 2, 1, 0}, Drop{"HighOntoThin", 20, 0.1f, 0},
                                           Drop{"FastOntoThin", 2, 0.05f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ALandingIsOneCollisionOnEachSideWithContactsFacingThem) {
  BoxCollider* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider* crate = box("crate", {0, 2, 0}, {1, 1, 1});
  body(crate, false);
  Recorder* atFloor = recorder(floor);
  Recorder* atCrate = recorder(crate);
  seconds(2.0, kStep);
  // The whole list is compared, so a second hit or a parting while the crate settles would fail
  // here.
  ASSERT_EQ(atCrate->heard, std::vector<std::string>{"hit floor"});
  ASSERT_EQ(atFloor->heard, std::vector<std::string>{"hit crate"});
  const Collision& onCrate = atCrate->hits[0];
  EXPECT_EQ(onCrate.collider, floor);
  // The floor has no body, so its side of the collision carries a null one.
  EXPECT_EQ(onCrate.rigidbody, nullptr);
  ASSERT_FALSE(onCrate.contacts.empty());
  // Normals point towards the object that is told, so the two sides get opposite signs for the
  // same contact.
  EXPECT_GT(onCrate.contacts[0].normal.y, 0.99f) << "from the floor up to the crate";
  EXPECT_NEAR(onCrate.contacts[0].point.y, 0.0f, 0.05f);
  // Positive although the crate is falling: seen from the crate, it is the floor that comes up.
  EXPECT_GT(onCrate.relativeVelocity.y, 4.0f) << "it met the floor at about 6 m/s";
  EXPECT_LT(atFloor->hits[0].contacts[0].normal.y, -0.99f);
  EXPECT_EQ(atFloor->hits[0].rigidbody, crate->attachedRigidbody());
  crate->transform().setPosition({0, 5, 0});
  // Contacts are compared during a step, so the parting is reported only after one has run.
  steps(1);
  EXPECT_EQ(atCrate->heard.back(), "part floor");
  EXPECT_EQ(atFloor->heard.back(), "part crate");
}

TEST_F(Bodies, AnIgnoredPairFallsThrough) {
  BoxCollider* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider* crate = box("crate", {0, 2, 0}, {1, 1, 1});
  body(crate, false);
  Recorder* atFloor = recorder(floor);
  // Set before the first step, so the pair has no contact yet that would have to be undone.
  // Ignoring it must stop the messages as well as the blocking.
  Physics::ignoreCollision(floor, crate);
  seconds(2.0, kStep);
  EXPECT_LT(crate->transform().position().y, -5.0f);
  EXPECT_TRUE(atFloor->heard.empty());
}

namespace {

struct Push {
  const char* name;
  ForceMode mode;
  bool torque;
  float expected;  // speed (or turn rate) after one step, for 1 unit on a body of mass 2
};

class Pushing : public Bodies, public ::testing::WithParamInterface<Push> {};

}  // namespace

// The push is one unit on a mass of 2, and the speed is read after one step, so the modes differ
// just in whether mass and step length enter.
TEST_P(Pushing, ForceModesChangeVelocityAsTheyShould) {
  const Push& p = GetParam();
  BoxCollider* crate = box("crate", {0, 0, 0}, {1, 1, 1});
  Rigidbody* rb = body(crate, false, false);
  rb->mass = 2;
  // Angular drag would take a little off the turn rate within the step and spoil the tight
  // tolerance.
  rb->angularDrag = 0;
  // A step passes between setting the fields and the push. If the mass of 2 had not been taken up
  // by then, Impulse would not come out at 0.5.
  steps(1);
  if (p.torque)
    rb->addTorque({0, 1, 0}, p.mode);
  else
    rb->addForce({1, 0, 0}, p.mode);
  steps(1);
  float got = p.torque ? rb->angularVelocity().y : rb->velocity().x;
  EXPECT_NEAR(got, p.expected, 1e-4f);
}

// Force gives 1 / 2 * 0.02 = 0.01, Acceleration 1 * 0.02 = 0.02, Impulse 1 / 2 = 0.5 and
// VelocityChange 1. The torque rows use the two modes that do not depend on inertia, so no inertia
// of the box has to be worked out.
INSTANTIATE_TEST_SUITE_P(Physics, Pushing,
                         ::testing::Values(Push{"Force", ForceMode::Force, false, 0.5f * 0.02f},
                                           Push{"Acceleration", ForceMode::Acceleration, false, 0.02f},
                                           Push{"Impulse", ForceMode::Impulse, false, 0.5f},
                                           Push{"VelocityChange", ForceMode::VelocityChange, false, 1.0f},
                                           Push{"TorqueAcceleration", ForceMode::Acceleration, true, 0.02f},
                                           Push{"TorqueVelocityChange", ForceMode::VelocityChange, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, RelativeForcesUseTheBodysOwnAxes) {
  BoxCollider* boat = box("boat", {0, 0, 0}, {1, 1, 1});
  boat->transform().setRotation(math::angleAxis(90, {0, 1, 0}));
  Rigidbody* rb = body(boat, false, false);
  steps(1);
  rb->addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  // Read without a step in between: a velocity change shows at once. Turned by 90 degrees, the
  // boat's own z axis lies along the world's x axis.
  EXPECT_NEAR(rb->velocity().x, boat->transform().forward().x, 1e-4f);
  // Together with the x check this rules out any part of the speed going another way.
  EXPECT_NEAR(glm::length(rb->velocity()), 1.0f, 1e-4f);
}

TEST_F(Bodies, FreezesGravityAndDragShapeTheMotion) {
  float z = 0;
  auto make = [&](const char* name) {
    // Each box stands 5 farther along z than the one before, so three bodies moving along x do not
    // touch.
    Rigidbody* rb = body(box(name, {0, 10, z += 5}, {1, 1, 1}), false);
    // Without angular drag, the freeze alone can stop the spin that is given to one of them below.
    rb->angularDrag = 0;
    return rb;
  };
  Rigidbody* frozen = make("frozen");
  // Gravity stays on for this one, so its unchanged height is the work of the constraint.
  frozen->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  Rigidbody* floating = make("floating");
  floating->useGravity = false;
  Rigidbody* dragged = make("dragged");
  dragged->useGravity = false;
  dragged->drag = 1;
  steps(1);
  for (Rigidbody* rb : {frozen, floating, dragged}) rb->setVelocity({10, 0, 0});
  frozen->setAngularVelocity({0, 3, 0});
  // Fifty steps of 0.02 s make one second, in which 10 m/s covers 10 m.
  steps(50);
  EXPECT_FLOAT_EQ(frozen->position().y, 10.0f);
  EXPECT_NEAR(frozen->position().x, 10.0f, 0.3f);
  EXPECT_NEAR(math::angle(frozen->rotation(), quat(1, 0, 0, 0)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(floating->position().y, 10.0f);
  // Each step keeps 1 / (1 + drag * step) of the speed.
  EXPECT_NEAR(dragged->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushesWhatItMeets) {
  BoxCollider* paddle = box("paddle", {-2, 0, 0}, {1, 1, 1});
  Rigidbody* kin = body(paddle, true);
  BoxCollider* ball = box("ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  body(ball, false, false);
  for (int i = 0; i < 30; ++i) {
    // The paddle goes from -2 to 0.9, since the last i is 29. Its front then stands at 1.4, so the
    // centre of the ball, 0.25 from its side, must be near 1.65 or beyond.
    paddle->transform().setPosition({-2 + 0.1f * i, 0, 0});
    steps(1);
  }
  EXPECT_FLOAT_EQ(paddle->transform().position().y, 0.0f) << "no gravity on a kinematic body";
  // A kinematic body is moved by its transform, and the velocity is worked out from the distance
  // covered in a step.
  EXPECT_NEAR(kin->velocity().x, 5.0f, 0.01f) << "0.1 per 0.02 s step";
  EXPECT_GT(ball->transform().position().x, 1.2f);
}

TEST_F(Bodies, MovingADynamicBodyByCodePlacesIt) {
  Rigidbody* rb = body(box("crate", {0, 0, 0}, {1, 1, 1}), false, false);
  rb->setVelocity({1, 0, 0});
  steps(5);
  rb->transform().setPosition({50, 0, 0});
  steps(5);
  // Five steps of 0.02 s at 1 m/s add 0.1 to the new place. Treating the jump as motion would give
  // a huge speed instead.
  EXPECT_NEAR(rb->position().x, 50.1f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f) << "the velocity is kept";
}

TEST_F(Bodies, ChildCollidersMoveWithTheNearestBody) {
  box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* raft = make("raft");
  raft->transform().setPosition({0, 3, 0});
  auto* keel = collider<BoxCollider>("keel", {0, 2, 0}, false, &raft->transform());
  Rigidbody* rb = raft->addComponent<Rigidbody>();
  // The collider was there before the body, so adding a body has to claim the colliders already
  // below it.
  EXPECT_EQ(keel->attachedRigidbody(), rb);
  seconds(2.0, kStep);
  // The keel hangs 1 below the raft and rests on the floor.
  EXPECT_NEAR(raft->transform().position().y, 1.5f, 0.05f);
  // Without the body it stays where it is, a static collider.
  raft->transform().setPosition({0, 5, 0});
  rb->setEnabled(false);
  EXPECT_EQ(keel->attachedRigidbody(), nullptr);
  // A body still in force would fall about 1.2 in this time.
  seconds(0.5, kStep);
  EXPECT_FLOAT_EQ(keel->transform().position().y, 4.0f);
}

// An inactive object takes no part in the simulation, so the velocity has to be held back and
// handed over when the object returns.
TEST_F(Bodies, AVelocitySetWhileOutOfPlayIsKept) {
  BoxCollider* crate = box("crate", {0, 0, 0}, {1, 1, 1});
  Rigidbody* rb = body(crate, false, false);
  crate->gameObject().setActive(false);
  rb->setVelocity({0, 0, 2});
  crate->gameObject().setActive(true);
  seconds(1.0, kStep);
  EXPECT_NEAR(crate->transform().position().z, 2.0f, 0.05f);
}

TEST_F(Bodies, AMassThatIsNotPositiveIsReportedAndReplaced) {
  Rigidbody* rb = body(box("crate", {0, 5, 0}, {1, 1, 1}), false);
  // A mass of 0 would mean dividing by zero when a force is applied.
  rb->mass = 0;
  steps(3);
  EXPECT_TRUE(loggedContains("Rigidbody on 'crate': mass 0.000000 is not above 0"));
  EXPECT_LT(rb->position().y, 5.0f) << "it still falls";
}
