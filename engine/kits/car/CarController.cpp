/*
 * Feeds player input to a raycast vehicle and copies the simulated wheel poses back to the wheel
 * objects. build() creates the vehicle at start and again on a later enable, since onDisable()
 * destroys it. Each fixed step readInput() must run before drive(), which turns the fresh throttle
 * and steer into engine force, brake and steering angle per wheel. lateUpdate() then places the
 * wheel meshes.
 */
#include "engine/kits/car/CarController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/vehicle_enter_exit.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {

// Reads virtual keys only, so an on-screen button adds to whatever the axis gives.
float key(KeyCode k) { return VirtualInput::key(k) ? 1.0f : 0.0f; }

}  // namespace

void CarController::start() { build(); }

void CarController::onEnable() {
  // Before start() has run there is nothing to rebuild; start() makes the first vehicle.
  if (started()) build();
}

void CarController::onDisable() { vehicle_.destroy(); }

void CarController::build() {
  body_ = gameObject().getComponent<Rigidbody>();
  if (!body_) {
    log("CarController on '" + gameObject().path() + "': no Rigidbody on the car");
    return;
  }
  // Wheel mounts are measured once and kept. lateUpdate() moves the wheel objects with the
  // suspension, so measuring again on a later enable would take displaced positions as mounts.
  if (setup_.empty()) {
    for (size_t i = 0; i < wheels.size(); ++i) {
      WheelSetup w;
      w.connection = transform().inverseTransformPoint(wheels[i]->transform().position());
      // With the default rest length of 0.3, a wheel at local height 0.1 gets its mount at 0.4.
      w.connection.y += suspensionRest;  // the wheel hangs a spring's length below its mount
      w.radius = wheelRadius;
      w.suspensionRest = suspensionRest;
      w.steered = static_cast<int>(i) < steeredWheels;
      setup_.push_back(w);
    }
  }
  VehicleTuning tuning;
  tuning.suspensionStiffness = suspensionStiffness;
  vehicle_.create(*body_, tuning, setup_);
}

void CarController::fixedUpdate() {
  readInput();
  drive();
}

void CarController::readInput() {
  // A car one gets into is driven while someone sits in it.
  if (auto* seat = gameObject().getComponent<VehicleEnterExit>()) driven = seat->PlayerCurrentState == RideState::onRide;
  if (!driven) {
    throttle = steer = 0;
    return;
  }
  float t = Input::getAxis("Vertical") + key(KeyCode::W) - key(KeyCode::S);
  float s = Input::getAxis("Horizontal");
  switch (steering()) {
    case CarSteering::Buttons:
      s += key(KeyCode::D) - key(KeyCode::A);
      break;
    case CarSteering::Tilt:
      s += VirtualInput::axis(kTiltAxis);
      break;
    case CarSteering::Wheel:
      s += VirtualInput::axis(kWheelAxis);
      break;
  }
  // Sources add up before the clamp: a full axis plus a held W key makes 2, which becomes 1.
  throttle = std::clamp(t, -1.0f, 1.0f);
  steer = std::clamp(s, -1.0f, 1.0f);
}

void CarController::drive() {
  if (!vehicle_.exists()) return;
  speed = vehicle_.forwardSpeed();
  bool handbrake = driven && (Input::getKey(KeyCode::Space));
  // Pressing against the direction of travel brakes; from a near stop it reverses.
  bool against = (throttle < 0 && speed > 0.5f) || (throttle > 0 && speed < -0.5f);
  // At speed 5 with throttle -0.5 the car brakes with 60 * 0.5 = 30 per wheel and gets no engine
  // force. At speed 0.3 the same throttle counts as reverse: -0.5 * 3000, halved to -750.
  float brake = !driven || handbrake ? brakeForce : against ? brakeForce * std::fabs(throttle) : 0.0f;
  float force = against || std::fabs(speed) > maxSpeed ? 0.0f : throttle * motorForce;
  if (throttle < 0 && !against) force *= 0.5f;  // reverse is slower
  int n = vehicle_.wheelCount();
  // Four wheels with two steered leave two driven, so 3000 of force gives 1500 each. The floor of
  // 1 avoids dividing by zero when no unsteered wheel is left.
  int drivenWheels = std::max(1, n - steeredWheels);
  for (int i = 0; i < n; ++i) {
    bool front = i < steeredWheels;
    vehicle_.setSteering(i, front ? steer * maxSteerAngle : 0.0f);
    vehicle_.setEngineForce(i, front && n > steeredWheels ? 0.0f : force / drivenWheels);
    vehicle_.setBrake(i, brake);
  }
}

void CarController::lateUpdate() {
  // The wheel list is public and may change after the vehicle was built, so the shorter count
  // bounds the loop.
  int n = std::min<int>(vehicle_.wheelCount(), static_cast<int>(wheels.size()));
  for (int i = 0; i < n; ++i) {
    if (!wheels[i]) continue;
    WheelPose p = vehicle_.wheel(i);
    wheels[i]->transform().setPositionAndRotation(p.position, p.rotation);
  }
}

void CarController::SetDriven(bool on) { driven = on; }

void CarController::SetSteering(int choice) {
  // A choice other than 2 or 3 clears both flags, which steering() reads as buttons.
  useTilt = choice == static_cast<int>(CarSteering::Tilt);
  useWheel = choice == static_cast<int>(CarSteering::Wheel);
}

CarSteering CarController::steering() const {
  // The wheel wins if both flags are set.
  if (useWheel) return CarSteering::Wheel;
  return useTilt ? CarSteering::Tilt : CarSteering::Buttons;
}

void describe_CarController() {
  using C = CarController;
  describe<C>("CarController")
      .field<&C::wheels>("wheels")
      .field<&C::steeredWheels>("steeredWheels")
      .field<&C::wheelRadius>("wheelRadius")
      .field<&C::suspensionRest>("suspensionRest")
      .field<&C::suspensionStiffness>("suspensionStiffness")
      .field<&C::motorForce>("motorForce")
      .field<&C::brakeForce>("brakeForce")
      .field<&C::maxSteerAngle>("maxSteerAngle")
      .field<&C::maxSpeed>("maxSpeed")
      .field<&C::driven>("driven")
      .field<&C::useTilt>("useTilt")
      .field<&C::useWheel>("useWheel")
      .field<&C::throttle>("throttle")
      .field<&C::steer>("steer")
      .field<&C::speed>("speed")
      .op("SetDriven", &C::SetDriven)
      .op("SetSteering", &C::SetSteering);
}

}  // namespace orca
