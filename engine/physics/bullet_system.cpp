// Bullet backend of PhysicsWorld: the System itself: the step (sync, simulate, write back,
// events), the world's entry points for components, and its set-up.
#include "engine/core/engine.hpp"
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

// The order matters: sync brings Bullet in line with the transforms, the simulation runs,
// writeBack goes over every body, and only then are touches gathered and delivered. dt must not be
// zero, since kinematic speeds divide by it.
void PhysicsWorld::physicsStep(float dt) {
  Impl& w = *impl_;
  w.lastDt = dt;
  w.sync(dt);
  for (auto& b : w.bodies) {
    // What collisions of this step report as the bodies' speeds; a kinematic body's is its
    // move since the last step, as Bullet reckons it.
    const btRigidBody& body = *b->body;
    // Read before the simulation changes it. A kinematic body moved by 0.1 in a step of 0.02 gets
    // a speed of 5.
    b->preVelocity =
        b->kinematic
            ? glmv(body.getWorldTransform().getOrigin() - body.getInterpolationWorldTransform().getOrigin()) / dt
            : glmv(body.getLinearVelocity());
  }
  w.prepareVehicles();
  // With zero substeps Bullet advances once by the whole dt and carries no leftover time into the
  // next call.
  w.world.stepSimulation(dt, 0, dt);
  for (auto& b : w.bodies) w.writeBack(*b);
  w.collectTouches(w.touching);
  w.tracker.update(w.touching, w.diff);
  w.deliver(w.diff);
}

void PhysicsWorld::endFrame() { impl_->rays.clear(); }

// A frame's first query syncs; later ones reuse that result unless needsSync was raised, as detach
// does. There is no step length at hand here, so the last one is passed on.
void PhysicsWorld::prepareQueries() {
  int64_t frame = Engine::exists() ? Engine::get().time.frameCount : 0;
  if (impl_->needsSync || frame != impl_->syncedFrame) impl_->sync(impl_->lastDt);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
  if (!Engine::exists()) return;
  // Colliders and bodies already live (a world added after the scene) join at once.
  std::vector<Collider*> live;
  Engine::get().forEachObject([&](GameObject& o) {
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) impl_->addBody(*rb);
      if (auto* col = dynamic_cast<Collider*>(c.get())) live.push_back(col);
    }
  });
  // Colliders wait until every body has its record, because ownerFor only finds a Rigidbody whose
  // rec is set.
  for (Collider* c : live)
    if (!c->rec) impl_->addCollider(*c);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() { return Engine::exists() ? Engine::get().system<PhysicsWorld>() : nullptr; }

PhysicsWorld& PhysicsWorld::ensure(Engine& engine) {
  if (auto* w = engine.system<PhysicsWorld>()) return *w;
  return *engine.addSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::addCollider(Collider& c) {
  if (!c.rec) impl_->addCollider(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  ColliderRec* r = c.rec;
  if (!r) return;
  bool quiet = sceneEnding(c);
  // Taken now because detach clears r->body, and the end events still need the body's object.
  GameObject* bodyObject = r->body ? &r->body->rb->gameObject() : nullptr;
  auto gone = impl_->tracker.removeAll(r->id);
  impl_->detach(*r);
  impl_->eraseCollider(*r);
  if (quiet) return;
  for (auto& t : gone) impl_->sendEnd(t, &c, bodyObject);
}

void PhysicsWorld::setStaticSolidHooks(std::function<uint64_t(const StaticSolid&)> add,
                                       std::function<void(uint64_t)> remove) {
  // Solids announced through the old hooks are withdrawn through the old remove function first.
  // The ids are then zeroed, because announce skips a record that still has one.
  prepareQueries();
  for (auto& r : impl_->colliders)
    if (r->announced && impl_->removeStaticSolid) impl_->removeStaticSolid(r->announced);
  for (auto& r : impl_->colliders) r->announced = 0;
  impl_->addStaticSolid = std::move(add);
  impl_->removeStaticSolid = std::move(remove);
  for (auto& r : impl_->colliders) impl_->announce(*r);
}

void PhysicsWorld::forgetCollider(Collider& c) {
  std::erase_if(impl_->ignoredPairs, [&](auto& p) { return p.first == c.id() || p.second == c.id(); });
}

Rigidbody* PhysicsWorld::bodyOf(const Collider& c) const { return c.rec && c.rec->body ? c.rec->body->rb : nullptr; }

Aabb PhysicsWorld::bounds(const Collider& c) {
  ColliderRec* r = c.rec;
  vec3 p = c.transform().position();
  if (!r || r->role == Role::None) return {p, p};
  prepareQueries();
  // A body's solid child has no object of its own, so its place is the body's transform times its
  // placement in the compound.
  btTransform t = r->object ? r->object->getWorldTransform() : r->body->body->getWorldTransform() * r->childTransform;
  btVector3 lo, hi;
  r->shape.shape->getAabb(t, lo, hi);
  return {glmv(lo), glmv(hi)};
}

}  // namespace orca
