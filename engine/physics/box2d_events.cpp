// Box2D backend of Physics2DWorld: 2D trigger and collision callbacks from the touching
// contacts after each step, and the body calls (velocity, forces) of the components.
#include "engine/core/engine.hpp"
#include "engine/physics/box2d_world.hpp"

namespace orca {

using namespace phys;

namespace {

enum class Kind { Enter, Exit };

// Null for a collider without a record and for one on its own static body, so only a Rigidbody2D
// counts as the body.
GameObject* bodyObject(const Collider2D& c) { return c.rec && c.rec->body ? &c.rec->body->rb->gameObject() : nullptr; }

// Reads back the record address that makeFixture stores in the fixture's user data.
Collider2DRec* recOf(b2Fixture* f) { return reinterpret_cast<Collider2DRec*>(f->GetUserData().pointer); }

void send(PairTracker<Collider2D>& tracker, const Touch<Collider2D>& t, Kind kind, Collider2D& self, Collider2D& other,
          GameObject* selfBody) {
  // The receivers are gathered as Refs before the first call, because a handler may change the
  // components being walked; each is checked again just before its turn.
  std::vector<Ref<Component>> list;
  receivers(self.gameObject(), selfBody, list);
  Engine& engine = Engine::get();
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!mayReceive(c)) continue;
    // An earlier handler may have removed one of the colliders, which takes the pair out of the
    // tracker; the remaining enter calls are then dropped.
    if (kind == Kind::Enter && !tracker.contains(t.key)) return;
    // A collision pair has an enter call only; its exit passes through here without reaching a
    // handler.
    if (!t.key.trigger) {
      if (kind == Kind::Enter) engine.call(c, "onCollisionEnter2D", [&] { c->onCollisionEnter2D(other); });
    } else if (kind == Kind::Enter) {
      engine.call(c, "onTriggerEnter2D", [&] { c->onTriggerEnter2D(other); });
    } else {
      engine.call(c, "onTriggerExit2D", [&] { c->onTriggerExit2D(other); });
    }
  }
}

}  // namespace

// Rebuilds the list from nothing after each step. One trigger among the two colliders is enough to
// make the pair a trigger pair.
void Physics2DWorld::Impl::collectTouches() {
  touching.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Collider2DRec* a = recOf(c->GetFixtureA());
    Collider2DRec* b = recOf(c->GetFixtureB());
    if (a && b) touching.push_back(makeTouch(a->collider, b->collider, a->trigger || b->trigger));
  }
}

// A leaving collider has already lost its record, so bodyObject would give null for it; the caller
// passes the body it looked up beforehand.
void Physics2DWorld::Impl::sendExit(const Touch<Collider2D>& t, const Collider2D* leaving, GameObject* leavingBody) {
  auto bodyOf = [&](Collider2D* c) { return c == leaving ? leavingBody : bodyObject(*c); };
  send(tracker, t, Kind::Exit, *t.a, *t.b, bodyOf(t.a));
  send(tracker, t, Kind::Exit, *t.b, *t.a, bodyOf(t.b));
}

// Works on the diff that the tracker has just filled in, with exits sent before enters.
void Physics2DWorld::Impl::deliver() {
  if (!Engine::exists()) return;
  for (auto& t : diff.ended) sendExit(t, nullptr, nullptr);
  for (auto& t : diff.began) {
    if (!tracker.announce(t.key)) continue;
    send(tracker, t, Kind::Enter, *t.a, *t.b, bodyObject(*t.a));
    send(tracker, t, Kind::Enter, *t.b, *t.a, bodyObject(*t.b));
  }
}

void Physics2DWorld::addCollider(Collider2D& c) {
  if (!c.rec) impl_->addCollider(c);
}

void Physics2DWorld::removeCollider(Collider2D& c) {
  Collider2DRec* r = c.rec;
  if (!r) return;
  bool quiet = sceneEnding(c);
  // The body and the tracked pairs are fetched first, since detach clears the link to the body and
  // the record itself is freed below.
  GameObject* bodyObj = bodyObject(c);
  auto gone = impl_->tracker.removeAll(r->id);
  impl_->detach(*r);
  size_t i = r->slot;
  c.rec = nullptr;
  auto& list = impl_->colliders;
  // The last record takes the freed slot: removing slot 1 of 4 moves record 3 into slot 1. The
  // slot is renumbered before the pop, so this also holds when the record is itself the last.
  std::swap(list[i], list.back());
  list[i]->slot = i;
  list.pop_back();
  if (quiet) return;
  for (auto& t : gone)
    if (t.key.trigger) impl_->sendExit(t, &c, bodyObj);
}

void Physics2DWorld::addBody(Rigidbody2D& b) {
  if (!b.rec) impl_->addBody(b);
}

void Physics2DWorld::removeBody(Rigidbody2D& b) {
  if (b.rec) impl_->removeBody(*b.rec);
}

Rigidbody2D* Physics2DWorld::bodyOf(const Collider2D& c) const {
  return c.rec && c.rec->body ? c.rec->body->rb : nullptr;
}

// Without a record the stored value stands in; addBody hands it to Box2D and removeBody saves it
// again.
vec2 Physics2DWorld::velocity(const Rigidbody2D& b) const {
  return b.rec ? impl_->fromBox(b.rec->body->GetLinearVelocity()) : b.storedVelocity;
}

void Physics2DWorld::setVelocity(Rigidbody2D& b, vec2 v) {
  if (!b.rec) {
    b.storedVelocity = v;
    return;
  }
  b.rec->body->SetLinearVelocity(impl_->toBox(v));
  b.rec->body->SetAwake(true);
}

float Physics2DWorld::angularVelocity(const Rigidbody2D& b) const {
  return b.rec ? b.rec->body->GetAngularVelocity() * math::kRad2Deg : b.storedAngularVelocity;
}

void Physics2DWorld::setAngularVelocity(Rigidbody2D& b, float degreesPerSecond) {
  if (!b.rec) {
    b.storedAngularVelocity = degreesPerSecond;
    return;
  }
  b.rec->body->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
  b.rec->body->SetAwake(true);
}

// Does nothing unless the body is registered and dynamic. Both modes act at the centre of mass, so
// they add no spin, and both wake the body.
void Physics2DWorld::addForce(Rigidbody2D& b, vec2 force, ForceMode2D mode) {
  if (!b.rec || b.rec->body->GetType() != b2_dynamicBody) return;
  b2Vec2 f = impl_->toBox(force);
  if (mode == ForceMode2D::Impulse)
    b.rec->body->ApplyLinearImpulseToCenter(f, true);
  else
    b.rec->body->ApplyForceToCenter(f, true);
}

}  // namespace orca
