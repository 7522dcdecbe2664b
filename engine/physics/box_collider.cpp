/*
 * Hands the box's centre and size to physics as a shape description, and registers both fields for
 * reflection under Collider.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Box;
  d.center = center;
  d.size = size;
  return d;
}

void describe_BoxCollider() {
  describe<BoxCollider>("BoxCollider")
      .base<Collider>()
      .field<&BoxCollider::center>("center")
      .field<&BoxCollider::size>("size");
}

}  // namespace orca
