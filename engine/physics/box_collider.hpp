// A box-shaped collider: a centre and a size in its object's local space.
#pragma once
#include "engine/physics/collider.hpp"

namespace orca {

class BoxCollider : public Collider {
 public:
  vec3 center{0};
  vec3 size{1};

  ShapeDesc shape() const override;
};

void describe_BoxCollider();

}  // namespace orca
