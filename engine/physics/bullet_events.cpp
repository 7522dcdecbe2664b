// Bullet backend of PhysicsWorld: trigger and collision events. After each step the contact
// manifolds give the pairs of colliders touching (children of a compound by their index); the
// tracker turns them into enter, stay and exit, sent to both sides.
#include "engine/core/engine.hpp"
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

namespace {

// Null when the collider has no record or belongs to no body, so callers must accept a missing
// body object.
GameObject* bodyObject(const Collider& c) { return c.rec && c.rec->body ? &c.rec->body->rb->gameObject() : nullptr; }

// Reads the velocity kept in preVelocity, not the one Bullet holds now. A collider with neither
// body nor controller counts as standing still.
vec3 velocityOf(const ColliderRec& r) {
  if (r.body) return r.body->preVelocity;
  return r.controller ? r.velocity : vec3(0);
}

}  // namespace

// Refills the caller's list from scratch. A pair may appear several times, once for each contact
// point that names it.
void PhysicsWorld::Impl::collectTouches(std::vector<Touch<Collider>>& out) {
  out.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    // Bullet keeps a manifold while two bounding boxes overlap, even with no contact points in it.
    // The pair rules are asked again because they may have changed since the manifold was made.
    if (points == 0 || !objectsMayPair(m->getBody0(), m->getBody1())) continue;
    // A single object's points all name the same collider; a compound's name its children.
    bool children = bodyRecOf(m->getBody0()) || bodyRecOf(m->getBody1());
    // If a crate with two child boxes rests on a floor with two points under each, all four points
    // are read and both children are found. Reading only the first would miss one.
    for (int p = 0; p < (children ? points : 1); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      ColliderRec* a = recOf(m->getBody0(), pt.m_index0);
      ColliderRec* b = recOf(m->getBody1(), pt.m_index1);
      // objectsMayPair does not test layers or ignored pairs when a compound is involved, so the
      // children are tested here.
      if (!a || !b || a == b || !pairAllowed(*a, *b)) continue;
      out.push_back(makeTouch(a->collider, b->collider, a->trigger || b->trigger));
    }
  }
}

// Describes the contact as self sees it. If self falls at (0,-3,0) onto a static collider,
// relativeVelocity is (0,0,0) - (0,-3,0) = (0,3,0).
Collision PhysicsWorld::Impl::collisionFor(const ColliderRec& self, const ColliderRec& other) const {
  Collision c;
  c.collider = other.collider;
  c.rigidbody = other.body ? other.body->rb : nullptr;
  c.relativeVelocity = velocityOf(other) - velocityOf(self);
  const btCollisionObject* mine = objectOf(self);
  const btCollisionObject* theirs = objectOf(other);
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet chooses which object is body 0, so both orders have to match.
    bool first = m->getBody0() == mine && m->getBody1() == theirs;
    if (!first && !(m->getBody0() == theirs && m->getBody1() == mine)) continue;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      const ColliderRec* a = recOf(m->getBody0(), pt.m_index0);
      const ColliderRec* b = recOf(m->getBody1(), pt.m_index1);
      // Other children of the same two bodies share this manifold; their points are skipped.
      if (first ? (a != &self || b != &other) : (a != &other || b != &self)) continue;
      // Bullet's normal points from body 1 to body 0.
      vec3 normal = glmv(pt.m_normalWorldOnB) * (first ? 1.0f : -1.0f);
      // The two surface points differ by the gap or penetration depth, so the point halfway
      // between them is reported.
      vec3 point = (glmv(pt.getPositionWorldOnA()) + glmv(pt.getPositionWorldOnB())) * 0.5f;
      c.contacts.push_back({point, normal, pt.getDistance(), self.collider, other.collider});
      // Sums the normal impulses only; friction is not included. The two sides of a pair get
      // opposite signs through the normal.
      c.impulse += normal * pt.getAppliedImpulse();
    }
  }
  return c;
}

namespace {

enum class Kind { Enter, Stay, Exit };

// Sends one side its callback; stops once the pair has ended meanwhile (enter and stay only).
void send(PairTracker<Collider>& tracker, const Touch<Collider>& t, Kind kind, Collider& self, Collider& other,
          GameObject* selfBody, Collision* collision) {
  // The receivers are gathered before the first callback runs, as callbacks may add or destroy
  // components. Each reference is resolved and tested again just before its call.
  std::vector<Ref<Component>> list;
  receivers(self.gameObject(), selfBody, list);
  Engine& engine = Engine::get();
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!mayReceive(c)) continue;
    if (kind != Kind::Exit && !tracker.contains(t.key)) return;
    if (t.key.trigger) {
      if (kind == Kind::Enter) engine.call(c, "onTriggerEnter", [&] { c->onTriggerEnter(other); });
      if (kind == Kind::Stay) engine.call(c, "onTriggerStay", [&] { c->onTriggerStay(other); });
      if (kind == Kind::Exit) engine.call(c, "onTriggerExit", [&] { c->onTriggerExit(other); });
    } else if (kind == Kind::Enter) {
      // Collision must be non-null from here on. Only trigger stays are sent with null, and pairs
      // of solids have no stay callback.
      engine.call(c, "onCollisionEnter", [&] { c->onCollisionEnter(*collision); });
    } else if (kind == Kind::Exit) {
      engine.call(c, "onCollisionExit", [&] { c->onCollisionExit(*collision); });
    }
  }
}

// The manifold may already be gone when a pair ends, so contacts stay empty. The relative velocity
// is filled in only while both colliders still have records.
Collision ending(const Collider& self, const Collider& other) {
  Collision c;
  c.collider = const_cast<Collider*>(&other);
  c.rigidbody = other.rec && other.rec->body ? other.rec->body->rb : nullptr;
  if (self.rec && other.rec) c.relativeVelocity = velocityOf(*other.rec) - velocityOf(*self.rec);
  return c;
}

}  // namespace

// The caller supplies the body object of a leaving collider, which is used in place of a lookup
// through its record. With leaving null, both sides are looked up. Both Collision values are built
// before any callback runs.
void PhysicsWorld::Impl::sendEnd(const Touch<Collider>& t, const Collider* leaving, GameObject* leavingBody) {
  auto bodyOf = [&](Collider* c) { return c == leaving ? leavingBody : bodyObject(*c); };
  Collision forA = ending(*t.a, *t.b), forB = ending(*t.b, *t.a);
  send(tracker, t, Kind::Exit, *t.a, *t.b, bodyOf(t.a), &forA);
  send(tracker, t, Kind::Exit, *t.b, *t.a, bodyOf(t.b), &forB);
}

// Sends exits first, then enters, then stays.
void PhysicsWorld::Impl::deliver(PairTracker<Collider>::Diff& d) {
  if (!Engine::exists()) return;
  // Contact details are read now: callbacks may remove colliders and their manifolds.
  std::vector<std::pair<Collision, Collision>> began;
  began.reserve(d.began.size());
  // Trigger pairs get an empty entry too, so that began[i] keeps matching d.began[i] in the loop
  // below.
  for (auto& t : d.began)
    if (t.key.trigger)
      began.emplace_back();
    else
      began.emplace_back(collisionFor(*t.a->rec, *t.b->rec), collisionFor(*t.b->rec, *t.a->rec));
  for (auto& t : d.ended) sendEnd(t, nullptr, nullptr);
  for (size_t i = 0; i < d.began.size(); ++i) {
    auto& t = d.began[i];
    // If the tracker declines the pair, neither side is told of an enter.
    if (!tracker.announce(t.key)) continue;
    send(tracker, t, Kind::Enter, *t.a, *t.b, bodyObject(*t.a), &began[i].first);
    send(tracker, t, Kind::Enter, *t.b, *t.a, bodyObject(*t.b), &began[i].second);
  }
  for (auto& t : d.stayed) {
    if (!t.key.trigger) continue;
    send(tracker, t, Kind::Stay, *t.a, *t.b, bodyObject(*t.a), nullptr);
    send(tracker, t, Kind::Stay, *t.b, *t.a, bodyObject(*t.b), nullptr);
  }
}

}  // namespace orca
