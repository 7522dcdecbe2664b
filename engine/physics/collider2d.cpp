/*
 * Adds a 2D collider to the current Physics2DWorld on enable and takes it out on disable; without
 * a world both do nothing and no body is found.
 */
#include "engine/physics/collider2d.hpp"

#include "engine/physics/physics2d_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
// Counted apart from the 3D ids, so a Collider and a Collider2D can share a number.
uint64_t g_nextCollider2DId = 1;
}

Collider2D::Collider2D() : id_(g_nextCollider2DId++) {}

void Collider2D::onEnable() {
  if (auto* w = Physics2DWorld::current()) w->addCollider(*this);
}

void Collider2D::onDisable() {
  if (auto* w = Physics2DWorld::current()) w->removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  auto* w = Physics2DWorld::current();
  return w ? w->bodyOf(*this) : nullptr;
}

void describe_Collider2D() {
  describe<Collider2D>("Collider2D").field<&Collider2D::isTrigger>("isTrigger").field<&Collider2D::offset>("offset");
}

}  // namespace orca
