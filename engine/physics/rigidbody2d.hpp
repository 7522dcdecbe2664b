// A 2D rigid body in the x-y plane: dynamic (simulated), kinematic (moves by its velocity and
// by code) or static. Colliders2D on its object and on children without a body of their own
// move with it. Angular values are in degrees. Contacts need a dynamic body on one side.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

namespace phys {
struct Body2DRec;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float mass = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  float gravityScale = 1.0f;
  bool freezeRotation = false;

  void onEnable() override;
  void onDisable() override;

  vec2 velocity() const;
  void setVelocity(vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  void addForce(vec2 force, ForceMode2D mode = ForceMode2D::Force);
  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  // Engine internals.
  phys::Body2DRec* rec = nullptr;
  vec2 storedVelocity{0};
  float storedAngularVelocity = 0;
};

void describe_Rigidbody2D();

}  // namespace orca
