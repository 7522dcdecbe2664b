/*
 * Forwards the static Physics calls to the current PhysicsWorld, looked up anew on each call. Ray
 * casts, overlap tests and setters go through worldFor, which logs a missing world; the plain
 * getters and debugLines skip it and quietly return a default, so they can be polled each frame
 * without filling the log.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace orca {

namespace {

PhysicsWorld* worldFor(const char* what) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) log(std::string("Physics.") + what + ": this engine has no physics world");
  return w;
}

// With 32 layers, 31 passes while 32 and -1 are logged as outside 0..31 and refused.
bool layerInRange(int layer, const char* what) {
  if (layer >= 0 && layer < Physics::kLayerCount) return true;
  log(std::string("Physics.") + what + ": layer " + std::to_string(layer) + " is outside 0.." +
      std::to_string(Physics::kLayerCount - 1));
  return false;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// Needs a collider, unlike rigidbody(), which returns null without one.
Transform& RaycastHit::transform() const { return collider->transform(); }

std::optional<RaycastHit> Physics::raycast(vec3 origin, vec3 direction, float maxDistance, int layerMask,
                                           bool triggers) {
  auto* w = worldFor("raycast");
  return w ? w->raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::overlapSphere(vec3 center, float radius, int layerMask, bool triggers) {
  auto* w = worldFor("overlapSphere");
  return w ? w->overlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    // Names the first one missing: when both are null it reports a.
    log(std::string("Physics.ignoreCollision: collider ") + (a ? "b" : "a") + " is none");
    return;
  }
  if (auto* w = worldFor("ignoreCollision")) w->ignoreCollision(*a, *b, ignore);
}

bool Physics::getIgnoreCollision(const Collider* a, const Collider* b) {
  auto* w = PhysicsWorld::current();
  // A null collider or a missing world counts as not ignored.
  return w && a && b && w->ignored(*a, *b);
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Both layers are checked before the world is touched; a bad layer1 ends the test, so only one
  // line is logged.
  if (!layerInRange(layer1, "ignoreLayerCollision") || !layerInRange(layer2, "ignoreLayerCollision")) return;
  if (auto* w = worldFor("ignoreLayerCollision")) w->ignoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
  if (!layerInRange(layer1, "getIgnoreLayerCollision") || !layerInRange(layer2, "getIgnoreLayerCollision"))
    return false;
  auto* w = PhysicsWorld::current();
  return w && w->layersIgnored(layer1, layer2);
}

vec3 Physics::gravity() {
  auto* w = PhysicsWorld::current();
  // Falls back to a default downward pull, so callers that work out a fall speed get a usable
  // value.
  return w ? w->gravity() : vec3(0, -9.81f, 0);
}

void Physics::setGravity(vec3 g) {
  if (auto* w = worldFor("setGravity")) w->setGravity(g);
}

bool Physics::debugView() {
  auto* w = PhysicsWorld::current();
  return w && w->debugView();
}

void Physics::setDebugView(bool on) {
  if (auto* w = worldFor("setDebugView")) w->setDebugView(on);
}

std::vector<DebugLine> Physics::debugLines() {
  auto* w = PhysicsWorld::current();
  return w ? w->debugLines() : std::vector<DebugLine>{};
}

}  // namespace orca
