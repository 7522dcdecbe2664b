// A capsule-shaped collider: a centre, a radius, a height from end to end and the axis it
// lies along (0 x, 1 y, 2 z) in its object's local space.
#pragma once
#include "engine/physics/collider.hpp"

namespace orca {

class CapsuleCollider : public Collider {
 public:
  vec3 center{0};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ShapeDesc shape() const override;
};

void describe_CapsuleCollider();

}  // namespace orca
