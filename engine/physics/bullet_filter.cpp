// Bullet backend of PhysicsWorld: which pairs Bullet may test. Two static colliders never
// meet; two solids meet only when one is a dynamic body; a body's own colliders never meet
// each other; ignored pairs and the layer matrix are held both for whole objects and for the
// single children of a body's compound shape.
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

namespace {

// Finds the body behind either kind of object: the compound of a body directly, or a collider with
// its own object, such as a body's trigger, through its record.
BodyRec* movingBody(const btCollisionObject* o) {
  if (BodyRec* b = bodyRecOf(o)) return b;
  auto* r = static_cast<const ColliderRec*>(o->getUserPointer());
  return r ? r->body : nullptr;
}

// Null for a body's compound, which stands for many colliders and so has no single layer or id to
// test.
const ColliderRec* single(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderObject ? static_cast<const ColliderRec*>(o->getUserPointer()) : nullptr;
}

// Bullet asks this callback instead of comparing collision groups and masks, which is why bodies
// can be added with -1 for both.
struct PairFilter final : btOverlapFilterCallback {
  explicit PairFilter(PhysicsWorld::Impl& w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world.objectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  PhysicsWorld::Impl& world;
};

}  // namespace

// Asks the rules again for pairs the broadphase already holds, since a body may have turned
// kinematic after its pair was found.
bool phys::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return world_.objectsMayPair(a, b) && btCollisionDispatcher::needsCollision(a, b);
}

btOverlapFilterCallback* makePairFilter(PhysicsWorld::Impl& w) { return new PairFilter(w); }

// Decides for two children inside compounds. A shape without a record gives nothing to judge by,
// so its pair is let through.
bool childShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  auto* ra = static_cast<const ColliderRec*>(a->getUserPointer());
  auto* rb = static_cast<const ColliderRec*>(b->getUserPointer());
  return !ra || !rb || ra->world->pairAllowed(*ra, *rb);
}

// The null test on a.body matters: two colliders without a body would otherwise count as members
// of the same one.
bool PhysicsWorld::Impl::pairAllowed(const ColliderRec& a, const ColliderRec& b) const {
  if (a.body && a.body == b.body) return false;
  // Each layer has a row of bits. If row 2 holds 8, then 8 >> 3 & 1 is 1 and layer 2 ignores layer
  // 3. Layers outside the range are never ignored.
  if (a.layer >= 0 && a.layer < Physics::kLayerCount && b.layer >= 0 && b.layer < Physics::kLayerCount &&
      (layerIgnore[a.layer] >> b.layer & 1u))
    return false;
  // Ids are stored smaller first, so the order of a and b does not matter.
  if (!ignoredPairs.empty() && ignoredPairs.count(std::minmax(a.id, b.id))) return false;
  return true;
}

bool PhysicsWorld::Impl::objectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
  if (!o0 || !o1 || !o0->getUserPointer() || !o1->getUserPointer()) return false;
  const ColliderRec* s0 = single(o0);
  const ColliderRec* s1 = single(o1);
  BodyRec* b0 = movingBody(o0);
  BodyRec* b1 = movingBody(o1);
  // Kinematic bodies count as moving here, so they can set off static triggers. The stricter test
  // for solids follows below.
  bool moving0 = b0 || (s0 && s0->controller);
  bool moving1 = b1 || (s1 && s1->controller);
  if (!moving0 && !moving1) return false;
  if (b0 && b0 == b1) return false;
  bool trigger = (s0 && s0->trigger) || (s1 && s1->trigger);
  if (!trigger) {
    // Only a compound can be dynamic here, as a body's solids live in it. A controller against a
    // static wall therefore makes no pair; its sweeps find the wall instead.
    bool dynamic0 = !s0 && b0 && !b0->kinematic;
    bool dynamic1 = !s1 && b1 && !b1->kinematic;
    if (!dynamic0 && !dynamic1) return false;
  }
  // With a compound on either side the answer is only provisional, and layers and ignored pairs
  // are left to the tests on its children.
  return !s0 || !s1 || pairAllowed(*s0, *s1);
}

// ---- settings -------------------------------------------------------------------------

void PhysicsWorld::ignoreLayerCollision(int l1, int l2, bool ignore) {
  Impl& w = *impl_;
  // The table is kept symmetric: for layers 2 and 5, row 2 changes bit 5 and row 5 changes bit 2.
  // Both layers index it directly and must be in range.
  uint32_t bit1 = 1u << l2, bit2 = 1u << l1;
  uint32_t before = w.layerIgnore[l1];
  w.layerIgnore[l1] = ignore ? w.layerIgnore[l1] | bit1 : w.layerIgnore[l1] & ~bit1;
  w.layerIgnore[l2] = ignore ? w.layerIgnore[l2] | bit2 : w.layerIgnore[l2] & ~bit2;
  if (w.layerIgnore[l1] == before) return;
  // Pairs already found keep their contacts until cleaned.
  for (auto& r : w.colliders)
    if (r->layer == l1 || r->layer == l2) w.cleanPairs(objectOf(*r));
}

bool PhysicsWorld::layersIgnored(int l1, int l2) const { return impl_->layerIgnore[l1] >> l2 & 1u; }

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
  std::pair<uint64_t, uint64_t> key = std::minmax(a.id(), b.id());
  // Returns early when the pair already has the wanted state. The ids are stored even for
  // colliders without a record, so the choice holds once they get one.
  if (ignore ? !impl_->ignoredPairs.insert(key).second : !impl_->ignoredPairs.erase(key)) return;
  for (const Collider* c : {&a, &b})
    if (c->rec) impl_->cleanPairs(objectOf(*c->rec));
}

bool PhysicsWorld::ignored(const Collider& a, const Collider& b) const {
  return impl_->ignoredPairs.count(std::minmax(a.id(), b.id())) != 0;
}

vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(vec3 g) {
  // applySettings compares this copy with the one in each body's record to notice the change.
  impl_->gravity = g;
  impl_->world.setGravity(bt(g));
}

bool PhysicsWorld::debugView() const { return impl_->debugView; }
void PhysicsWorld::setDebugView(bool on) { impl_->debugView = on; }

}  // namespace orca
