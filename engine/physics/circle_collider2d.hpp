// A circle-shaped 2D collider: a radius in the object's local plane (grown by the larger of
// the object's x and y scale).
#pragma once
#include "engine/physics/collider2d.hpp"

namespace orca {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  Shape2D shape() const override;
};

void describe_CircleCollider2D();

}  // namespace orca
