/*
 * Copies the capsule's fields, unscaled, into a ShapeDesc and registers the same four by name for
 * reflection. The direction is passed on unchecked, so 0 to 2 is the caller's duty.
 */
#include "engine/physics/capsule_collider.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.direction = direction;
  return d;
}

void describe_CapsuleCollider() {
  describe<CapsuleCollider>("CapsuleCollider")
      .base<Collider>()
      .field<&CapsuleCollider::center>("center")
      .field<&CapsuleCollider::radius>("radius")
      .field<&CapsuleCollider::height>("height")
      .field<&CapsuleCollider::direction>("direction");
}

}  // namespace orca
