// What a collision callback receives: the other collider, the contact points and how fast
// the two met.
#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  vec3 point{0};
  vec3 normal{0};        // from the other collider towards this one
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // its body, if any
  std::vector<ContactPoint> contacts;  // empty when the collision ends
  vec3 relativeVelocity{0};            // the other's velocity minus this one's, before the step
  vec3 impulse{0};                     // the total impulse on this side during the step

  GameObject& gameObject() const;  // the other collider's object
};

}  // namespace orca
