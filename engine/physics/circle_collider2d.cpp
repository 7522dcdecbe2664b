/*
 * Builds a Shape2D from the radius and the inherited offset; only the radius is registered here,
 * as Collider2D registers the offset.
 */
#include "engine/physics/circle_collider2d.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

Shape2D CircleCollider2D::shape() const {
  Shape2D s;
  s.type = Shape2D::Type::Circle;
  s.offset = offset;
  s.radius = radius;
  return s;
}

void describe_CircleCollider2D() {
  describe<CircleCollider2D>("CircleCollider2D").base<Collider2D>().field<&CircleCollider2D::radius>("radius");
}

}  // namespace orca
