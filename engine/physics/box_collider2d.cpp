/*
 * Builds the box description from the component's offset and size, and registers the size under
 * its name for reflection.
 */
#include "engine/physics/box_collider2d.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

Shape2D BoxCollider2D::shape() const {
  Shape2D s;
  s.type = Shape2D::Type::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

void describe_BoxCollider2D() {
  describe<BoxCollider2D>("BoxCollider2D").base<Collider2D>().field<&BoxCollider2D::size>("size");
}

}  // namespace orca
