// A rigid body: simulated by the world (dynamic) or moved by code (kinematic). The colliders
// on its object and on children without a body of their own move with it. Field changes take
// effect at the next physics step; velocities and forces at once. Angular values are in
// radians per second; the centre of mass is the object's position.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

namespace phys {
struct BodyRec;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Freezes along world axes; combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints f) {
  return (static_cast<int>(set) & static_cast<int>(f)) == static_cast<int>(f);
}

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  void onEnable() override;
  void onDisable() override;

  vec3 velocity() const;
  void setVelocity(vec3 v);
  vec3 angularVelocity() const;
  void setAngularVelocity(vec3 w);
  // Forces in world axes; the Relative forms take the body's own axes. Ignored while kinematic.
  void addForce(vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(vec3 force, vec3 position, ForceMode mode = ForceMode::Force);
  // Moves the body for the next step; a kinematic body pushes what it meets on the way.
  void movePosition(vec3 position);
  void moveRotation(quat rotation);
  vec3 position() const;
  quat rotation() const;
  bool freezeRotation() const { return hasFlag(constraints, RigidbodyConstraints::FreezeRotation); }
  void setFreezeRotation(bool freeze);

  // Engine internals.
  phys::BodyRec* rec = nullptr;
  vec3 storedVelocity{0};  // kept while the body takes no part in physics
  vec3 storedAngularVelocity{0};
};

void describe_Rigidbody();

}  // namespace orca
