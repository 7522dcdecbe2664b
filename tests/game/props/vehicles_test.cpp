/*
 * Drives the vehicle props one at a time in the props bench and reads the result from the
 * rigidbody, the transform or an object's active flag. Keys reach the boat through the bench's
 * input or VirtualInput, while zones get their onTriggerEnter called directly with a chosen
 * collider. Timed effects are checked shortly before and shortly after their end, which pins the
 * duration without asking for an exact frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/input/virtual_input.hpp"
#include "game/props/BoatSimulator.hpp"
#include "game/props/CarLights.hpp"
#include "game/props/WheelRotation.hpp"
#include "game/props/carstop.hpp"
#include "game/props/rigi.hpp"
#include "game/props/rigizero.hpp"
#include "game/props/tyrebrust.hpp"
#include "tests/game/props/props_fixture.hpp"

using namespace game;
using game::testing::PropsFixture;

namespace {

struct Vehicles : PropsFixture {
  // VirtualInput is static, so keys pressed through it would otherwise carry over into the next
  // test.
  ~Vehicles() override { orca::VirtualInput::clear(); }
  // A floating boat: no gravity, kept level.
  BoatSimulator* boat() {
    orca::GameObject* o = make("Boat");
    o->addComponent<orca::BoxCollider>();
    auto* rb = o->addComponent<orca::Rigidbody>();
    rb->useGravity = false;
    return o->addComponent<BoatSimulator>();
  }
  // The tag is what the brake zone test relies on: the zone takes this collider and ignores one
  // tagged "Player".
  orca::Rigidbody* car() {
    orca::GameObject* o = make("Car");
    o->tag = "PlayerVehicle";
    o->addComponent<orca::BoxCollider>();
    return o->addComponent<orca::Rigidbody>();
  }
};

TEST_F(Vehicles, BoatWithWAndSHeldTogetherGoesNowhereAndStopsPushingWhenWComesUp) {
  BoatSimulator* b = boat();
  input->keyDown(orca::KeyCode::W);
  input->keyDown(orca::KeyCode::S);
  steps(30);
  EXPECT_TRUE(b->keyPressedW);
  EXPECT_TRUE(b->keyPressedS);
  EXPECT_NEAR(glm::length(b->rigid->velocity()), 0.0f, 1e-4f);
  input->keyUp(orca::KeyCode::S);
  steps(30);
  float speed = b->rigid->velocity().x;
  EXPECT_GT(speed, 0.0f);  // along the boat's own right axis
  input->keyUp(orca::KeyCode::W);
  steps(1);
  EXPECT_FALSE(b->keyPressedW);
  // The speed is taken one step after the key came up, so ten more steps with no change show that
  // the push has ended.
  float after = b->rigid->velocity().x;
  steps(10);
  EXPECT_NEAR(b->rigid->velocity().x, after, 1e-4f);  // no more push
}

TEST_F(Vehicles, BoatKeyPressedAndReleasedInOneFrameEndsClear) {
  BoatSimulator* b = boat();
  steps(1);
  orca::VirtualInput::pressKey(orca::KeyCode::A);
  orca::VirtualInput::releaseKey(orca::KeyCode::A);
  // Calling update by hand, with no step after the two key calls, keeps press and release inside a
  // single update.
  b->update();  // the same frame saw both edges: the press is taken first, then the release
  EXPECT_FALSE(b->keyPressedA);
  input->keyDown(orca::KeyCode::D);
  steps(20);
  EXPECT_GT(b->rigid->angularVelocity().y, 0.0f);  // D turns to the right
}

TEST_F(Vehicles, StartHoldKeepsTheCarForItsTimeWithItsCamera) {
  orca::Rigidbody* rb = car();
  auto* hold = make("Hold")->addComponent<carstop>();
  auto* cam = make("HoldCamera")->addComponent<orca::Camera>();
  // The camera starts switched off, so finding it active after one step shows that the hold turned
  // it on.
  cam->gameObject().setActive(false);
  hold->car = &rb->gameObject();
  hold->time = 3;
  hold->cam = cam;
  steps(1);
  EXPECT_FLOAT_EQ(rb->drag, 100.0f);
  EXPECT_TRUE(cam->gameObject().activeSelf());
  // 2.9 seconds falls short of the 3 second hold and the next 0.2 passes it, at 3.1: drag drops
  // from 100 to 0.05 between the two checks.
  seconds(2.9);
  EXPECT_FLOAT_EQ(rb->drag, 100.0f);
  seconds(0.2);
  EXPECT_FLOAT_EQ(rb->drag, 0.05f);
  EXPECT_FALSE(cam->gameObject().activeSelf());
}

TEST_F(Vehicles, BrakeZoneHoldsTheVehicleForOneSecondAndTheReleaseZoneLetsItGo) {
  orca::Rigidbody* rb = car();
  auto* brake = volume<rigi>("Brake", {50, 0, 0});
  auto* release = volume<rigizero>("Release", {50, 0, 9});
  brake->rb = rb;
  release->rb = rb;
  steps(1);
  brake->onTriggerEnter(visitor("Orca", "Player"));
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);  // only the player's vehicle
  brake->onTriggerEnter(*rb->gameObject().getComponent<orca::BoxCollider>());
  EXPECT_FLOAT_EQ(rb->drag, 20.0f);
  EXPECT_EQ(logCount("jhsgdjh"), 1);
  // The checks at 0.95 and 1.05 seconds stand on either side of the one second hold.
  seconds(0.95);
  EXPECT_FLOAT_EQ(rb->drag, 20.0f);
  seconds(0.1);
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);
  // Drag is already 0 here, so it gets another value first; the release zone must then set the 0
  // itself.
  rb->drag = 7;
  release->onTriggerEnter(*rb->gameObject().getComponent<orca::BoxCollider>());
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);
}

TEST_F(Vehicles, SteeringDisplayTurnsAgainstTheHeading) {
  orca::GameObject* target = make("Truck");
  auto* w = make("Display")->addComponent<WheelRotation>();
  w->target = target;
  struct Case {
    float heading, shown;
  } cases[] = {{90, 270}, {30, 330}, {0, 0}};
  // The display shows 360 minus the heading, wrapped: 90 gives 270, 30 gives 330, and 0 stays 0.
  for (const Case& c : cases) {
    target->transform().setEulerAngles({0, c.heading, 0});
    frames(1);
    EXPECT_NEAR(w->transform().localEulerAngles().z, c.shown, 1e-3f) << "heading " << c.heading;
  }
}

TEST_F(Vehicles, LightsSwitchOnAtTheFirstEntryAndStayOn) {
  orca::GameObject* lights = make("Lights");
  auto* glow = lights->addComponent<orca::Animation>();
  glow->playAutomatically = false;
  auto* l = volume<CarLights>("Gate", {0, 0, 0});
  l->lightToActivate = lights;
  steps(1);
  // Nothing in the test switches the lights off; CarLights has done it by the end of the first
  // step.
  EXPECT_FALSE(lights->activeSelf());
  l->onTriggerEnter(visitor("Crab"));
  EXPECT_TRUE(lights->activeSelf());
  // A second visitor must not toggle them off again.
  l->onTriggerEnter(visitor("Gull"));
  EXPECT_TRUE(lights->activeSelf());
}

TEST_F(Vehicles, BurstTyreSagsIntoItsPose) {
  auto* t = make("Tyre")->addComponent<tyrebrust>();
  frames(1);
  orca::vec3 e = t->transform().eulerAngles();
  EXPECT_NEAR(e.x, 1.791f, 1e-3f);
  EXPECT_NEAR(e.y, 179.191f, 1e-3f);
  // Euler angles are read back in the range 0 to 360, so a lean of -5.095 degrees appears as
  // 354.905.
  EXPECT_NEAR(e.z, 360.0f - 5.095f, 1e-3f);
}

}  // namespace
