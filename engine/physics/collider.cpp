/*
 * Ties a collider's life cycle to the current PhysicsWorld: enabling adds it, disabling removes it
 * and destroying it makes the world forget it. The hooks do nothing without a world.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
// Only grows, so ids also follow the order of construction; contact pairs are sorted and matched
// by them.
uint64_t g_nextColliderId = 1;
}

// Points on a face count as inside.
bool Aabb::contains(vec3 p) const {
  return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

GameObject& Collision::gameObject() const { return collider->gameObject(); }

Collider::Collider() : id_(g_nextColliderId++) {}

void Collider::onEnable() {
  if (auto* w = PhysicsWorld::current()) w->addCollider(*this);
}

void Collider::onDisable() {
  if (auto* w = PhysicsWorld::current()) w->removeCollider(*this);
}

void Collider::onDestroy() {
  if (auto* w = PhysicsWorld::current()) w->forgetCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  auto* w = PhysicsWorld::current();
  return w ? w->bodyOf(*this) : nullptr;
}

Aabb Collider::bounds() const {
  if (auto* w = PhysicsWorld::current()) return w->bounds(*this);
  vec3 p = transform().position();
  return {p, p};
}

void describe_Collider() { describe<Collider>("Collider").field<&Collider::isTrigger>("isTrigger"); }

}  // namespace orca
