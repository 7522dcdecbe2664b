// A character moved by code: an upright capsule that slides along what it meets, climbs steps
// up to `stepOffset` and slopes up to `slopeLimit` degrees, and knows whether it stands on
// ground. It counts as a body for trigger volumes.
#pragma once
#include "engine/physics/collider.hpp"

namespace orca {

// What a move touched; combine with |.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool hasFlag(CollisionFlags set, CollisionFlags f) { return (static_cast<int>(set) & static_cast<int>(f)) != 0; }

class CharacterController : public Collider {
 public:
  float slopeLimit = 45.0f;
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;
  vec3 center{0};
  float radius = 0.5f;
  float height = 2.0f;

  // Moves by `motion` (world units), sliding along obstacles; returns what it touched.
  CollisionFlags move(vec3 motion);
  // Moves horizontally at `speed` per second with gravity; true when it ends on ground.
  bool simpleMove(vec3 speed);
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // The velocity of the last move.
  vec3 velocity() const { return velocity_; }

  ShapeDesc shape() const override;

 private:
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  vec3 velocity_{0};
  float fallSpeed_ = 0;
};

void describe_CharacterController();

}  // namespace orca
