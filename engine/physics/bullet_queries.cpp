// Bullet backend of PhysicsWorld: ray casts, sphere overlaps and the capsule sweeps that move
// character controllers. Results name colliders (a compound's child by its index); layer
// masks and the trigger choice are tested per collider.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_world.hpp"
#include "engine/physics/character_controller.hpp"

namespace orca {

using namespace phys;

namespace {

// The all-layers mask also admits layers outside the range. Otherwise the layer's bit decides:
// mask 5 lets layer 2 through (5 >> 2 & 1 is 1) but not layer 1.
bool onLayers(int layer, int mask) {
  if (mask == Physics::kAllLayers) return true;
  return layer >= 0 && layer < Physics::kLayerCount && (mask >> layer & 1);
}

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether a query with this mask may see the object at all (a body's children are tested one
// by one later; here only whether any of them is on the mask's layers, so that a ray does not
// test the shapes of a body it can never hit).
bool objectVisible(const btCollisionObject* o, int mask, bool triggers) {
  // Only solids are looked at, because a body's triggers have collision objects of their own. A
  // body without solids is skipped.
  if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodyRec*>(o->getUserPointer());
    return std::any_of(b->solids.begin(), b->solids.end(), [&](const ColliderRec* r) { return onLayers(r->layer, mask); });
  }
  // The index must be checked before the user pointer is cast, since it tells which record type
  // the pointer leads to.
  if (o->getUserIndex() != kColliderObject) return false;
  auto* r = static_cast<const ColliderRec*>(o->getUserPointer());
  return onLayers(r->layer, mask) && (triggers || !r->trigger);
}

// The final test for one collider. The record may be null when a hit could not be matched to a
// collider.
bool colliderVisible(const ColliderRec* r, int mask, bool triggers) {
  return r && onLayers(r->layer, mask) && (triggers || !r->trigger);
}

// Bullet passes a compound's child index in the triangle field; -1 stands for no child
// information.
int childOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Keeps the nearest collider that passes the mask and trigger choice. The hit pointer stays null
// until one does.
struct RayHits final : btCollisionWorld::RayResultCallback {
  RayHits(int mask, bool triggers) : mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return objectVisible(static_cast<const btCollisionObject*>(p->m_clientObject), mask, triggers);
  }
  // Bullet ignores whatever lies beyond the returned fraction. Returning the old value for a
  // rejected hit leaves the ray its full reach, so a collider behind a masked one is still found.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const ColliderRec* rec = recOf(r.m_collisionObject, childOf(r.m_localShapeInfo));
    // A ray that starts inside a collider does not see it.
    if (!colliderVisible(rec, mask, triggers) || r.m_hitFraction <= 0) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = rec;
    // Only the rotation is applied to bring a local normal into world space, as a direction has no
    // position.
    normal =
        normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  int mask;
  bool triggers;
  const ColliderRec* hit = nullptr;
  btVector3 normal;
};

// Gathers each touched collider once, although Bullet may report several contact points for it.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, int mask, bool triggers) : probe(probe), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return objectVisible(static_cast<const btCollisionObject*>(p->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may pass the probe as either of the two objects, and the collider wanted is the other
    // one.
    bool probeFirst = w0->getCollisionObject() == probe;
    const ColliderRec* r = probeFirst ? recOf(w1->getCollisionObject(), i1) : recOf(w0->getCollisionObject(), i0);
    // Bullet also reports points that are close but still apart; only a distance of 0 or less
    // counts as an overlap.
    if (cp.getDistance() <= 0 && colliderVisible(r, mask, triggers) &&
        std::find(found.begin(), found.end(), r->collider) == found.end())
      found.push_back(r->collider);
    return 0;
  }
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(vec3 origin, vec3 direction, float maxDistance, int layerMask,
                                                bool triggers) {
  // An infinite maxDistance is accepted, because the ray is shortened further down. Only NaN is
  // refused for it.
  if (!finite(origin) || !finite(direction) || std::isnan(maxDistance)) {
    log("Physics.raycast: origin, direction and distance must be finite numbers; the ray was not cast");
    return std::nullopt;
  }
  float len = glm::length(direction);
  // A zero direction or a distance not above 0 gives no hit, without a log message. This must come
  // before the division by len.
  if (len <= 0 || maxDistance <= 0) return std::nullopt;
  vec3 dir = direction / len;
  prepareQueries();
  Impl& w = *impl_;
  // An endless ray ends past the far side of everything in the world.
  btVector3 lo, hi;
  w.broadphase.getBroadphaseAabb(lo, hi);
  // Takes the farther corner on each axis. For a world from -10 to 10 and an origin at (20,0,0)
  // that is (30,10,10), about 33.2 long, so an endless ray is cast about 34.2 far. Bullet thus
  // gets a finite end point.
  float reach = glm::length(glm::max(glm::abs(glmv(lo) - origin), glm::abs(glmv(hi) - origin))) + 1.0f;
  float length = std::min(maxDistance, reach);
  btVector3 from = bt(origin), to = bt(origin + dir * length);
  RayHits hits(layerMask, triggers);
  w.world.rayTest(from, to, hits);
  std::optional<RaycastHit> out;
  if (hits.hit) {
    // The fraction refers to the shortened ray, not to maxDistance: 0.25 of a length of 8 is a
    // distance of 2.
    float distance = hits.m_closestHitFraction * length;
    out = RaycastHit{origin + dir * distance, glm::normalize(glmv(hits.normal)), distance, hits.hit->collider};
  }
  if (w.debugView) {
    // A hit is drawn in yellow up to its point, a miss in grey for at most 1000 units.
    Color c = out ? Color{1, 0.92f, 0.016f, 1} : Color{0.6f, 0.6f, 0.6f, 1};
    w.rays.push_back({origin, origin + dir * (out ? out->distance : std::min(length, 1000.0f)), c});
  }
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(vec3 center, float radius, int layerMask, bool triggers) {
  if (!finite(center) || !std::isfinite(radius) || radius < 0) {
    log("Physics.overlapSphere: centre and radius must be finite, the radius not negative; nothing was tested");
    return {};
  }
  prepareQueries();
  // A radius of 0 is allowed and tests a point, so it is raised to a tiny sphere that Bullet can
  // work with.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world; it and its shape only need to live until contactTest
  // returns.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(bt(center, quat(1, 0, 0, 0)));
  Overlaps result(&probe, layerMask, triggers);
  impl_->world.contactTest(&probe, result);
  return result.found;
}

// ---- character controllers ------------------------------------------------------------

namespace {

// Finds the first solid in a controller's way. Triggers never stop it, and neither do surfaces it
// moves along or away from.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
  SweepHits(const PhysicsWorld::Impl& w, const ColliderRec& self, btVector3 dir) : world(w), self(self), dir(dir) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    if (o == self.object.get()) return false;
    // Any body passes at this stage, since its children can differ in layer and ignored pairs.
    // addSingleResult judges the child that was hit.
    if (o->getUserIndex() == kBodyObject) return true;
    auto* r = o->getUserIndex() == kColliderObject ? static_cast<const ColliderRec*>(o->getUserPointer()) : nullptr;
    return r && !r->trigger;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const ColliderRec* rec = recOf(r.m_hitCollisionObject, childOf(r.m_localShapeInfo));
    if (!rec || rec->trigger || !world.pairAllowed(self, *rec)) return m_closestHitFraction;
    // Colliders below the controller in the hierarchy move with it, so they must not block it.
    if (rec->collider->transform().isChildOf(&self.collider->transform())) return m_closestHitFraction;
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // With dir (1,0,0), a floor normal of (0,1,0) gives 0 and is skipped, so walking does not
    // catch on the floor. A wall normal of (-1,0,0) gives -1 and counts. The small threshold
    // absorbs rounding and relies on dir having length 1.
    if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;  // moving away from it
    m_closestHitFraction = r.m_hitFraction;
    hit = rec;
    normal = n;
    return r.m_hitFraction;
  }
  const PhysicsWorld::Impl& world;
  const ColliderRec& self;
  btVector3 dir;
  const ColliderRec* hit = nullptr;
  btVector3 normal;
};

}  // namespace

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::sweep(const CharacterController& c, vec3 from, vec3 delta) {
  ColliderRec* r = c.rec;
  float len = glm::length(delta);
  // Written as !(len > 0) so that a NaN length is refused as well as zero, before delta is divided
  // by it.
  if (!r || r->role != Role::Controller || !(len > 0)) return std::nullopt;
  prepareQueries();
  auto* shape = static_cast<btConvexShape*>(r->shape.shape.get());
  SweepHits hits(*impl_, *r, bt(delta / len));
  // Both ends use the identity rotation, so the shape stays upright whatever the object's own
  // rotation is.
  impl_->world.convexSweepTest(shape, bt(from, quat(1, 0, 0, 0)), bt(from + delta, quat(1, 0, 0, 0)), hits, 0);
  if (!hits.hit) return std::nullopt;
  // Turns the fraction into a distance along delta: half of a move of 0.4 gives 0.2.
  return SweepHit{hits.m_closestHitFraction * len, glm::normalize(glmv(hits.normal)), hits.hit->collider};
}

// Gives Bullet the controller's new place at once, so that queries made before the next step find
// it there. The velocity is kept for the relative velocity in collision events.
void PhysicsWorld::controllerMoved(CharacterController& c, vec3 velocity) {
  ColliderRec* r = c.rec;
  if (!r || !r->object) return;
  r->now = poseOf(c.transform());
  // The old pose is kept on purpose, so that the scale difference is still there to be noticed.
  if (r->now.scale != r->pose.scale) return;  // the next sync rebuilds it
  r->pose = r->now;
  r->velocity = velocity;
  r->object->setWorldTransform(impl_->placement(*r));
  // The broadphase box has to follow the object, or rays and sweeps would go on looking for it at
  // the old place.
  impl_->world.updateSingleAabb(r->object.get());
}

}  // namespace orca
