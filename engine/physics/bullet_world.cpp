// Bullet backend of PhysicsWorld: the world, the records behind colliders and how each one
// stands in Bullet, and the sync that keeps Bullet in step with the transforms before a step.
#include "engine/physics/bullet_world.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/character_controller.hpp"

namespace orca {

using namespace phys;

namespace phys {

Pose poseOf(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

// For a body, childIndex picks the collider out of the compound, which works only while solids
// keeps the order of the compound's children. An index outside the list gives null. An object of a
// collider's own ignores the index.
ColliderRec* recOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderRec*>(o->getUserPointer());
  if (BodyRec* b = bodyRecOf(o))
    return childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()) ? b->solids[childIndex] : nullptr;
  return nullptr;
}

btCollisionObject* objectOf(const ColliderRec& r) {
  // The role decides, not r.body: a trigger on a body also has r.body set but keeps its own
  // object. A record without a shape gives null.
  if (r.role == Role::BodyChild) return r.body->body.get();
  return r.object.get();
}

}  // namespace phys

btOverlapFilterCallback* makePairFilter(PhysicsWorld::Impl& w);
btIDebugDraw* makeDebugDrawer(PhysicsWorld::Impl& w);
bool childShapesMayPair(const btCollisionShape* a, const btCollisionShape* b);

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
  world.setGravity(bt(gravity));
  // Bullet then skips the bounds of inactive objects in a step, so code that moves one must call
  // updateSingleAabb, as syncCollider does.
  world.setForceUpdateAllAabbs(false);
  filter.reset(makePairFilter(*this));
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  // These two callbacks are Bullet globals, shared by all worlds, and receive only the two child
  // shapes.
  gCompoundChildShapePairCallback = &childShapesMayPair;
  gCompoundCompoundChildShapePairCallback = &childShapesMayPair;
  drawer.reset(makeDebugDrawer(*this));
  world.setDebugDrawer(drawer.get());
}

PhysicsWorld::Impl::~Impl() {
  // Vehicles go first, while the bodies they act on still exist. Everything must leave the Bullet
  // world here, since the records are destroyed before it.
  for (auto& v : vehicles) detachVehicle(*v);
  for (auto& r : colliders) {
    if (r->announced && removeStaticSolid) removeStaticSolid(r->announced);
    if (r->object) world.removeCollisionObject(r->object.get());
    r->collider->rec = nullptr;
  }
  for (auto& b : bodies) {
    world.removeRigidBody(b->body.get());
    b->rb->rec = nullptr;
  }
  // Bodies go before colliders because their compounds point at shapes that the collider records
  // own.
  bodies.clear();
  colliders.clear();
}

// ---- colliders ------------------------------------------------------------------------

ColliderRec& PhysicsWorld::Impl::addCollider(Collider& c) {
  auto r = std::make_unique<ColliderRec>();
  r->collider = &c;
  r->world = this;
  r->id = c.id();
  r->controller = dynamic_cast<CharacterController*>(&c) != nullptr;
  r->slot = colliders.size();
  c.rec = r.get();
  colliders.push_back(std::move(r));
  // The record is kept even if no shape can be built, so a later sync can place it once its
  // settings change.
  place(*c.rec);
  return *c.rec;
}

// Call detach first. The last record fills the gap: with five records, erasing slot 1 moves the
// one at 4 to 1 and updates its slot. The reference r is dead afterwards.
void PhysicsWorld::Impl::eraseCollider(ColliderRec& r) {
  size_t i = r.slot;
  r.collider->rec = nullptr;
  std::swap(colliders[i], colliders.back());
  colliders[i]->slot = i;
  colliders.pop_back();
}

BodyRec* PhysicsWorld::Impl::ownerFor(const Collider& c) const {
  // Starts at the collider's own object, so the nearest Rigidbody wins; one without a record is
  // passed over and the search goes on upwards.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->rec) return rb->rec;
  return nullptr;
}

void PhysicsWorld::Impl::cleanPairs(btCollisionObject* o) {
  // Drops the cached contacts of the object's pairs, so that contacts made under the old rules do
  // not linger. An object that is not in the world has no handle.
  if (o && o->getBroadphaseHandle())
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
}

// Reads r.now, which must be fresh. A centre of (0, 1, 0) at scale 2 lies 2 above the position; a
// controller ignores rotation and stays upright.
btTransform PhysicsWorld::Impl::placement(const ColliderRec& r) const {
  if (r.controller) return bt(r.now.position + r.desc.center * r.now.scale, quat(1, 0, 0, 0));
  return bt(r.now.position + r.now.rotation * (r.desc.center * r.now.scale), r.now.rotation);
}

void PhysicsWorld::Impl::announce(ColliderRec& r) {
  if (!addStaticSolid || r.role != Role::Static || r.trigger || r.announced) return;
  r.announced = addStaticSolid({r.collider, r.collider->transform().localToWorld(), r.desc});
}

// Also works on a record that was never placed. The role is reset last because it tells which of
// the body's lists holds the record.
void PhysicsWorld::Impl::detach(ColliderRec& r) {
  if (r.announced && removeStaticSolid) removeStaticSolid(r.announced);
  r.announced = 0;
  if (r.object) {
    world.removeCollisionObject(r.object.get());
    r.object.reset();
  }
  BodyRec* b = r.body;
  r.body = nullptr;
  if (b && r.role == Role::BodyChild) {
    std::erase(b->solids, &r);
    r.child = -1;
    rebuild(*b);  // before the shape goes, so the compound never holds a dangling child
  } else if (b) {
    std::erase(b->triggers, &r);
  }
  r.shape.reset();
  r.role = Role::None;
  needsSync = true;
}

namespace {

std::string describeShapeOwner(const Collider& c) { return c.className() + " on '" + c.gameObject().path() + "'"; }

}  // namespace

void PhysicsWorld::Impl::place(ColliderRec& r) {
  detach(r);
  Collider& c = *r.collider;
  r.desc = c.shape();
  r.trigger = !r.controller && c.isTrigger;
  r.layer = c.gameObject().layer;
  r.now = poseOf(c.transform());
  // Settings and pose are stored before the early returns below, so syncCollider sees no
  // difference next time and an unusable shape is not rebuilt and logged at every sync.
  r.pose = r.now;
  if (r.desc.type == ShapeDesc::Type::None) return;
  std::string fault;
  if (!buildShape(r.desc, r.now.scale, r.controller, r.shape, fault)) {
    log(describeShapeOwner(c) + ": " + fault + "; it takes no part in physics");
    return;
  }
  r.shape.shape->setUserPointer(&r);
  BodyRec* b = r.controller ? nullptr : ownerFor(c);
  if (b && r.desc.type == ShapeDesc::Type::Mesh) {
    log(describeShapeOwner(c) + " stays static: a mesh collider does not move with the body on '" +
        b->rb->gameObject().path() + "'");
    b = nullptr;
  }
  r.body = b;
  // A solid on a body gets no collision object; its shape joins the compound, and contacts are
  // reported on the body.
  if (b && !r.trigger) {
    r.role = Role::BodyChild;
    b->solids.push_back(&r);
    rebuild(*b);
    return;
  }
  r.role = r.controller ? Role::Controller : b ? Role::BodyTrigger : Role::Static;
  if (b) b->triggers.push_back(&r);
  r.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *r.object;
  o.setCollisionShape(r.shape.shape.get());
  // Body triggers and controllers are moved by code, so they are kinematic and never deactivate;
  // static objects start asleep.
  int flags = r.role == Role::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setActivationState(r.role == Role::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  o.setUserPointer(&r);
  o.setUserIndex(kColliderObject);
  o.setWorldTransform(placement(r));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  // All group and mask bits are set, which leaves the choice of pairs to the world's own filter.
  world.addCollisionObject(&o, -1, -1);
  announce(r);
}

void PhysicsWorld::Impl::syncCollider(ColliderRec& r) {
  Collider& c = *r.collider;
  r.now = poseOf(c.transform());
  bool trigger = !r.controller && c.isTrigger;
  // Scale is baked into the shape, so a change of scale, trigger state or description means
  // placing the collider anew. A changed layer only needs its pairs cleaned.
  if (trigger != r.trigger || r.now.scale != r.pose.scale || !(c.shape() == r.desc)) {
    place(r);
    return;
  }
  if (c.gameObject().layer != r.layer) {
    r.layer = c.gameObject().layer;
    cleanPairs(objectOf(r));
  }
  if (r.now == r.pose) return;
  r.pose = r.now;
  if (r.object) {
    r.object->setWorldTransform(placement(r));
    world.updateSingleAabb(r.object.get());
  } else if (r.role == Role::BodyChild) {
    btTransform t = childPlacement(*r.body, r);
    // When body and child move together, the placement in the body stays the same and the compound
    // is left alone.
    if (t == r.childTransform) return;
    r.childTransform = t;
    // False puts off the bounds, so sync recalculates them once per body however many children
    // moved.
    r.body->compound->updateChildTransform(r.child, t, false);
    r.body->dirty = true;  // its bounds need recalculating
  }
}

// ---- the step -------------------------------------------------------------------------

void PhysicsWorld::Impl::sync(float dt) {
  // Bodies come first, since a child's placement is worked out against its body.
  for (auto& b : bodies) syncBody(*b, dt);
  for (size_t i = 0; i < colliders.size(); ++i) syncCollider(*colliders[i]);
  for (auto& b : bodies)
    if (b->dirty) {
      // The compound's own bounds must be right before the world's are derived from them.
      b->compound->recalculateLocalAabb();
      world.updateSingleAabb(b->body.get());
      b->dirty = false;
    }
  syncedFrame = Engine::exists() ? Engine::get().time.frameCount : 0;
  // Cleared last, because a collider placed anew during this sync raises it through detach.
  needsSync = false;
}

}  // namespace orca
