// Drives a car on the physics world's raycast vehicle: throttle, brake and steering from the
// keyboard, the pad and the on-screen controls, with the steering source the player chose
// (buttons, tilt or the steering wheel). The wheel objects carry the wheel meshes; their places
// under the car at start are the suspension points. Only a driven car takes input; a car
// nobody drives holds its brakes. A car with a VehicleEnterExit is driven while it is ridden.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/raycast_vehicle.hpp"
#include "engine/physics/rigidbody.hpp"

namespace orca {

// Where the steering comes from besides the keyboard and the pad's stick.
enum class CarSteering { Buttons = 1, Tilt = 2, Wheel = 3 };

class CarController : public Component {
 public:
  // The name of the virtual axis the steering wheel publishes, and that a device's tilt
  // (the accelerometer, where there is one) publishes.
  static constexpr const char* kWheelAxis = "SteeringWheel";
  static constexpr const char* kTiltAxis = "Tilt";

  std::vector<Ref<GameObject>> wheels;  // front wheels first
  int steeredWheels = 2;
  float wheelRadius = 0.4f;
  float suspensionRest = 0.3f;
  float suspensionStiffness = 20.0f;
  float motorForce = 3000.0f;     // newtons at full throttle, shared by the wheels
  float brakeForce = 60.0f;       // per wheel at full brake
  float maxSteerAngle = 30.0f;    // degrees
  float maxSpeed = 20.0f;         // metres per second; no engine force above it
  bool driven = false;            // the player sits at the wheel (follows the car's enter/exit)
  bool useTilt = false;
  bool useWheel = false;
  float throttle = 0;             // -1..1, read-only: this step's input
  float steer = 0;                // -1..1, read-only
  float speed = 0;                // metres per second forward, read-only

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void lateUpdate() override;

  // The player takes the wheel (true) or leaves it (false).
  void SetDriven(bool on);
  // 1: on-screen buttons, 2: tilt, 3: the steering wheel.
  void SetSteering(int choice);
  CarSteering steering() const;
  const RaycastVehicle& vehicle() const { return vehicle_; }

 private:
  void build();
  void readInput();
  void drive();
  Rigidbody* body_ = nullptr;
  std::vector<WheelSetup> setup_;
  RaycastVehicle vehicle_;
};

void describe_CarController();

}  // namespace orca
