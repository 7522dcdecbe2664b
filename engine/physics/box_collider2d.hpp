// A box-shaped 2D collider: a size in the object's local plane.
#pragma once
#include "engine/physics/collider2d.hpp"

namespace orca {

class BoxCollider2D : public Collider2D {
 public:
  vec2 size{1};

  Shape2D shape() const override;
};

void describe_BoxCollider2D();

}  // namespace orca
