// A car on a rigid body: each wheel is a suspension ray cast down from the chassis that pushes
// the body up, grips the ground and takes engine force, brake and steering. The handle belongs
// to the component that drives it; the vehicle follows its body in and out of the world (a
// disabled body leaves no vehicle behind, an enabled one gets it back with its controls).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"

namespace orca {

struct WheelSetup {
  vec3 connection{0};  // where the suspension meets the chassis, in the body's local axes
  float radius = 0.4f;
  float suspensionRest = 0.3f;  // length of the spring at rest, metres
  bool steered = false;
};

struct VehicleTuning {
  float suspensionStiffness = 20.0f;
  float dampingCompression = 2.3f;
  float dampingRelaxation = 4.4f;
  float frictionSlip = 2.0f;
  float rollInfluence = 0.1f;   // 0 keeps the car from rolling over in turns
  float maxTravel = 0.5f;       // metres the suspension may compress
};

struct WheelPose {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  bool onGround = false;
};

class RaycastVehicle {
 public:
  RaycastVehicle() = default;
  ~RaycastVehicle();
  RaycastVehicle(const RaycastVehicle&) = delete;
  RaycastVehicle& operator=(const RaycastVehicle&) = delete;

  // Builds the vehicle on `body` in the engine's physics world (false when there is none).
  // Calling it again replaces the vehicle.
  bool create(Rigidbody& body, const VehicleTuning& tuning, const std::vector<WheelSetup>& wheels);
  void destroy();
  bool exists() const;

  int wheelCount() const;
  // Controls, kept until changed: engine force in newtons, brake as an impulse per step,
  // steering in degrees (positive turns right).
  void setEngineForce(int wheel, float force);
  void setBrake(int wheel, float brake);
  void setSteering(int wheel, float degrees);
  // The wheel as the last step left it, in world space; the rotation includes the steering
  // and the spin about the axle (the wheel's own x axis).
  WheelPose wheel(int wheel) const;
  // Forward speed in metres per second (negative when reversing).
  float forwardSpeed() const;

 private:
  uint64_t id_ = 0;
};

}  // namespace orca
