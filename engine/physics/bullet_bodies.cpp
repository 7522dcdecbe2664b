// Bullet backend of PhysicsWorld: rigid bodies. Each body is a btRigidBody whose compound
// shape holds its solid colliders; settings are applied when they change, code moves are
// pushed before a step and simulated poses written back after it.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

namespace {

constexpr float kMinMass = 1e-7f;

// Drag as a share of velocity lost per step (v / (1 + drag * dt)), in Bullet's damping form.
float dampingFor(float drag, float dt) {
  if (!(drag > 0) || !(dt > 0)) return 0.0f;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return {hasFlag(c, x) ? 0.0f : 1.0f, hasFlag(c, y) ? 0.0f : 1.0f, hasFlag(c, z) ? 0.0f : 1.0f};
}

}  // namespace

BodyRec& PhysicsWorld::Impl::addBody(Rigidbody& rb) {
  auto b = std::make_unique<BodyRec>();
  BodyRec& rec = *b;
  rec.rb = &rb;
  rec.slot = bodies.size();
  rec.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, rec.compound.get());
  rec.body = std::make_unique<btRigidBody>(info);
  rec.body->setUserPointer(&rec);
  rec.body->setUserIndex(kBodyObject);
  rec.body->setActivationState(DISABLE_DEACTIVATION);
  rec.pose = poseOf(rb.transform());
  rec.body->setWorldTransform(bt(rec.pose.position, rec.pose.rotation));
  rec.body->setInterpolationWorldTransform(rec.body->getWorldTransform());
  rb.rec = &rec;
  bodies.push_back(std::move(b));
  world.addRigidBody(rec.body.get(), -1, -1);
  applySettings(rec, lastDt);
  rec.body->setLinearVelocity(bt(rb.storedVelocity));
  rec.body->setAngularVelocity(bt(rb.storedAngularVelocity));
  // Colliders below it that were static or belonged to a body further up now move with it.
  for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>())
    if (c->rec && ownerFor(*c) == &rec && c->rec->body != &rec) place(*c->rec);
  rebuild(rec);
  needsSync = true;
  return rec;
}

void PhysicsWorld::Impl::removeBody(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  rb.storedVelocity = glmv(b.body->getLinearVelocity());
  rb.storedAngularVelocity = glmv(b.body->getAngularVelocity());
  rb.rec = nullptr;
  std::vector<ColliderRec*> members = b.solids;
  members.insert(members.end(), b.triggers.begin(), b.triggers.end());
  for (ColliderRec* r : members) place(*r);  // to a body further up, or static
  dropVehiclesOf(b);
  world.removeRigidBody(b.body.get());
  size_t i = b.slot;
  std::swap(bodies[i], bodies.back());
  bodies[i]->slot = i;
  bodies.pop_back();
  needsSync = true;
}

btTransform PhysicsWorld::Impl::childPlacement(const BodyRec& b, const ColliderRec& r) const {
  return bt(b.pose.position, b.pose.rotation).inverseTimes(placement(r));
}

void PhysicsWorld::Impl::rebuild(BodyRec& b) {
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRec& r = *b.solids[i];
    r.child = static_cast<int>(i);
    r.childTransform = childPlacement(b, r);
    compound->addChildShape(r.childTransform, r.shape.shape.get());
  }
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  cleanPairs(b.body.get());
  b.mass = -1;  // mass properties follow the new shape
  applySettings(b, lastDt);
  world.updateSingleAabb(b.body.get());
  // Moving further than most of its thinnest half in a step is swept (stopFastMotion).
  btVector3 lo, hi;
  b.compound->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 size = hi - lo;
  b.sweepRadius = b.solids.empty() ? 0.0f : std::max(0.0f, size[size.minAxis()] * 0.5f * 0.8f);
}

namespace {

// The first solid a body's swept sphere meets on its way, as the world lets the two meet.
struct FirstSolid final : btCollisionWorld::ClosestConvexResultCallback {
  FirstSolid(const PhysicsWorld::Impl& w, const BodyRec& me, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), world(w), me(me), motion(to - from) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    return o != me.body.get() && o->hasContactResponse() && world.objectsMayPair(me.body.get(), o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(motion) >= 0) return m_closestHitFraction;
    const ColliderRec* hit =
        recOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (hit && std::none_of(me.solids.begin(), me.solids.end(), [&](auto* s) { return world.pairAllowed(*s, *hit); }))
      return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  const PhysicsWorld::Impl& world;
  const BodyRec& me;
  btVector3 motion;
};

}  // namespace

void PhysicsWorld::Impl::stopFastMotion(BodyRec& b) {
  // Bullet sweeps only convex bodies; ours are compounds, so the sweep is done here: a body
  // that would pass through something in one step stops where it meets it.
  btTransform t = b.body->getWorldTransform();
  btVector3 from = bt(b.pose.position), to = t.getOrigin();
  if (b.sweepRadius <= 0 || (to - from).length() <= b.sweepRadius) return;
  btSphereShape sphere(b.sweepRadius);
  FirstSolid first(*this, b, from, to);
  world.convexSweepTest(&sphere, btTransform(t.getRotation(), from), t, first, 0);
  if (!first.hasHit()) return;
  t.setOrigin(from.lerp(to, first.m_closestHitFraction));
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::applySettings(BodyRec& b, float dt) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  if (rb.isKinematic != b.kinematic || rb.mass != b.mass) {
    float mass = rb.mass;
    if (!(mass >= kMinMass)) {
      if (rb.mass != b.warnedMass)
        log("Rigidbody on '" + rb.gameObject().path() + "': mass " + std::to_string(rb.mass) +
            " is not above 0; using " + std::to_string(kMinMass));
      b.warnedMass = rb.mass;
      mass = kMinMass;
    }
    bool toggled = rb.isKinematic != b.kinematic;
    if (toggled) world.removeRigidBody(&body);
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (rb.isKinematic) {
      body.setMassProps(0, inertia);
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
      if (b.solids.empty())
        inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
      else
        b.compound->calculateLocalInertia(mass, inertia);
      body.setMassProps(mass, inertia);
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    b.kinematic = rb.isKinematic;
    if (toggled) {
      world.addRigidBody(&body, -1, -1);
      body.setActivationState(DISABLE_DEACTIVATION);
      cleanPairs(&body);
    }
    b.mass = rb.mass;
    b.kinematic = rb.isKinematic;
  }
  if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
    body.setDamping(dampingFor(rb.drag, dt), dampingFor(rb.angularDrag, dt));
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
  }
  if (rb.useGravity != b.useGravity || gravity != b.gravity) {
    body.setFlags(rb.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity ? bt(gravity) : btVector3(0, 0, 0));
    b.useGravity = rb.useGravity;
    b.gravity = gravity;
  }
  if (rb.constraints != b.constraints) {
    using C = RigidbodyConstraints;
    auto c = rb.constraints;
    body.setLinearFactor(factor(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(factor(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    b.constraints = c;
  }
}

void PhysicsWorld::Impl::syncBody(BodyRec& b, float dt) {
  applySettings(b, dt);
  Pose p = poseOf(b.rb->transform());
  btRigidBody& body = *b.body;
  if (p.position != b.pose.position || p.rotation != b.pose.rotation) {
    // Moved by code: a kinematic body travels there during the step; anything else is placed.
    body.setWorldTransform(bt(p.position, p.rotation));
    if (!b.kinematic || b.fresh) body.setInterpolationWorldTransform(body.getWorldTransform());
    world.updateSingleAabb(&body);
  }
  b.pose = p;
  b.fresh = false;
}

void PhysicsWorld::Impl::writeBack(BodyRec& b) {
  if (b.kinematic) return;
  stopFastMotion(b);
  const btTransform& t = b.body->getWorldTransform();
  Transform& tr = b.rb->transform();
  tr.setPositionAndRotation(glmv(t.getOrigin()), glmq(t.getRotation()));
  b.pose = poseOf(tr);
  for (ColliderRec* r : b.triggers) {
    r->now = poseOf(r->collider->transform());
    if (r->now.scale != r->pose.scale) continue;  // the next sync rebuilds it
    r->pose = r->now;
    r->object->setWorldTransform(placement(*r));
    world.updateSingleAabb(r->object.get());
  }
}

}  // namespace orca
