/*
 * Builds a simulated car from a box, a rigid body and four wheel objects, then checks that it
 * rests, drives, steers and brakes by running physics steps and looking at its position and speed.
 * Input comes from virtual keys and axes. Pedals act only while the controller is marked as
 * driven, and a seat component on the same car takes over that decision.
 */
#include <gtest/gtest.h>

#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/kits/car/vehicle_enter_exit.hpp"
#include "engine/kits/register_kits.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;

namespace {

// A 4 x 1 x 2 car on four wheels over a wide floor.
struct CarTest : ::testing::Test, orca::testing::PhysicsFixture {
  CarTest() {
    // Virtual controls are shared by the whole process, so they are cleared before and after each
    // test. A key left pressed would otherwise drive the next test's car.
    VirtualInput::clear();
    box("Floor", {0, -0.5f, 0}, {400, 1, 400});
    car = box("Car", {0, 1.0f, 0}, {2, 0.6f, 4});
    rb = car->gameObject().addComponent<Rigidbody>();
    rb->mass = 800;
    controller = car->gameObject().addComponent<CarController>();
    // Front left, front right, rear left, rear right, with +z as forward. The positions are
    // relative to the body, since each wheel is made as its child.
    const vec3 at[] = {{-0.9f, -0.4f, 1.4f}, {0.9f, -0.4f, 1.4f}, {-0.9f, -0.4f, -1.4f}, {0.9f, -0.4f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = make("Wheel" + std::to_string(i), &car->transform());
      w->transform().setLocalPosition(at[i]);
      controller->wheels.push_back(w);
    }
  }
  ~CarTest() override { VirtualInput::clear(); }
  vec3 at() const { return car->transform().position(); }
  BoxCollider* car = nullptr;
  Rigidbody* rb = nullptr;
  CarController* controller = nullptr;
};

TEST_F(CarTest, SettlesOnItsSuspensionAndHoldsStillUndriven) {
  steps(150);
  EXPECT_TRUE(controller->vehicle().exists());
  // Lying on the floor, a body 0.6 high would have its centre at 0.3, so 0.4 can only be reached
  // on the wheels.
  EXPECT_GT(at().y, 0.4f);  // held up by the wheels, not lying on the floor
  EXPECT_LT(at().y, 1.2f);
  EXPECT_NEAR(at().z, 0.0f, 0.05f);
  VirtualInput::pressKey(KeyCode::W);  // nobody at the wheel: the pedal does nothing
  steps(60);
  EXPECT_NEAR(at().z, 0.0f, 0.05f);
  EXPECT_TRUE(controller->vehicle().wheel(0).onGround);
}

TEST_F(CarTest, DrivesForwardAndTurnsRightWithTheRightButton) {
  steps(50);
  controller->SetDriven(true);
  VirtualInput::pressKey(KeyCode::W);
  steps(100);
  EXPECT_GT(at().z, 3.0f);
  EXPECT_GT(controller->speed, 2.0f);
  // Going straight must not drift sideways; otherwise the turn checked below would prove nothing.
  EXPECT_NEAR(at().x, 0.0f, 0.2f);
  VirtualInput::pressKey(KeyCode::D);
  steps(100);
  EXPECT_GT(at().x, 1.0f);  // right is +x
  VirtualInput::releaseKey(KeyCode::W);
  VirtualInput::releaseKey(KeyCode::D);
  // The throttle and steering are released first, so the stop is down to the brake key alone.
  VirtualInput::pressKey(KeyCode::Space);
  steps(150);
  EXPECT_NEAR(controller->speed, 0.0f, 0.2f);
}

TEST_F(CarTest, TheChosenSteeringDecidesWhichInputTurns) {
  steps(20);
  controller->SetDriven(true);
  VirtualInput::registerAxis(CarController::kWheelAxis);
  VirtualInput::registerAxis(CarController::kTiltAxis);
  // All three inputs are active at once with different values, so the resulting steer tells which
  // one was used: 1 for the key, -1 for the tilt, 0.5 for the wheel.
  VirtualInput::setAxis(CarController::kWheelAxis, 0.5f);
  VirtualInput::setAxis(CarController::kTiltAxis, -1.0f);
  VirtualInput::pressKey(KeyCode::D);
  struct Case {
    int choice;
    float steer;
  } cases[] = {{1, 1.0f}, {2, -1.0f}, {3, 0.5f}};
  for (const Case& c : cases) {
    controller->SetSteering(c.choice);
    // One step is enough for the chosen value to arrive in full.
    steps(1);
    EXPECT_FLOAT_EQ(controller->steer, c.steer) << "choice " << c.choice;
  }
}

TEST_F(CarTest, ADisabledBodyTakesTheVehicleAlongAndBringsItBack) {
  steps(20);
  // The body goes away for two steps and comes back. The car must then drive again with no further
  // set-up beyond marking it as driven.
  rb->setEnabled(false);
  steps(2);
  rb->setEnabled(true);
  controller->SetDriven(true);
  VirtualInput::pressKey(KeyCode::W);
  steps(100);
  EXPECT_GT(at().z, 2.0f);
}

TEST_F(CarTest, ACarOneGetsIntoIsDrivenOnlyWhileRidden) {
  auto* seat = car->gameObject().addComponent<VehicleEnterExit>();
  GameObject* driver = make("Driver");
  controller->SetDriven(true);  // the enter/exit decides, not this
  VirtualInput::pressKey(KeyCode::W);
  steps(60);
  // The seat has overridden the earlier call, because nobody is in it.
  EXPECT_FALSE(controller->driven);
  EXPECT_NEAR(at().z, 0.0f, 0.05f);
  seat->SitIn(*driver);
  steps(60);
  EXPECT_TRUE(controller->driven);
  EXPECT_GT(at().z, 0.5f);
  seat->GetOut();
  // The driven flag is checked after a step has run since getting out.
  steps(1);
  EXPECT_FALSE(controller->driven);
}

}  // namespace
