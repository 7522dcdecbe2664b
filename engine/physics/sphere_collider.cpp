/*
 * Gives the sphere's local centre and radius as a shape description, without applying the object's
 * scale, and describes both fields on top of Collider's.
 */
#include "engine/physics/sphere_collider.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Sphere;
  d.center = center;
  d.radius = radius;
  return d;
}

void describe_SphereCollider() {
  describe<SphereCollider>("SphereCollider")
      .base<Collider>()
      .field<&SphereCollider::center>("center")
      .field<&SphereCollider::radius>("radius");
}

}  // namespace orca
