// A sphere-shaped collider: a centre and a radius in its object's local space (the radius
// grows with the largest axis of the object's scale).
#pragma once
#include "engine/physics/collider.hpp"

namespace orca {

class SphereCollider : public Collider {
 public:
  vec3 center{0};
  float radius = 0.5f;

  ShapeDesc shape() const override;
};

void describe_SphereCollider();

}  // namespace orca
