// Box2D backend of Physics2DWorld: the world, 2D bodies and their fixtures, and the step that
// pushes code moves in, simulates and writes simulated bodies back. A collider without a body
// gets a static body of its own so code can move it alone.
#include "engine/physics/box2d_world.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace orca {

using namespace phys;

namespace phys {

// The angle is the direction in which the rotated x axis points within the plane, from -pi to pi;
// depth is dropped.
Pose2D pose2DOf(const Transform& t) {
  vec3 x = t.rotation() * vec3(1, 0, 0);
  vec3 s = t.lossyScale();
  vec3 p = t.position();
  return {{p.x, p.y}, std::atan2(x.y, x.x), {s.x, s.y}};
}

}  // namespace phys

namespace {

// Turns v counterclockwise by a radians: (1, 0) turned by pi/2 gives (0, 1).
vec2 rotate(vec2 v, float a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }

b2BodyType boxType(RigidbodyType2D t) {
  if (t == RigidbodyType2D::Kinematic) return b2_kinematicBody;
  return t == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
}

}  // namespace

// perUnit and gravity are declared before world, so both are set when its constructor reads them.
// At 100 units per metre perUnit is 0.01, and gravity of -9.81 units becomes -0.0981 in Box2D.
Physics2DWorld::Impl::Impl(float unitsPerMeter)
    : perUnit(1.0f / unitsPerMeter), world(b2Vec2(gravity.x * perUnit, gravity.y * perUnit)) {}

// The components can outlive the world, so their pointers to the records freed here are cleared.
Physics2DWorld::Impl::~Impl() {
  for (auto& r : colliders) r->collider->rec = nullptr;
  for (auto& b : bodies) b->rb->rec = nullptr;
}

// Walks from the collider's own object up through its parents and takes the nearest body that has
// a record; a Rigidbody2D without one is passed over.
Body2DRec* Physics2DWorld::Impl::ownerFor(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->rec) return rb->rec;
  return nullptr;
}

// Turns the offset back by the body's angle. With the body at (2, 0) turned 90 degrees, a collider
// at (2, 3) has the offset (0, 3) and the local place (3, 0). Scale stays as it is, since
// makeFixture applies it to the shape.
Pose2D Physics2DWorld::Impl::relativeTo(const Body2DRec& b, const Pose2D& p) const {
  return {rotate(p.position - b.pose.position, -b.pose.angle), p.angle - b.pose.angle, p.scale};
}

Collider2DRec& Physics2DWorld::Impl::addCollider(Collider2D& c) {
  auto r = std::make_unique<Collider2DRec>();
  r->collider = &c;
  r->id = c.id();
  r->slot = colliders.size();
  // Must be set before place, which is reached through it. The record lives on the heap, so its
  // address holds while the vector grows.
  c.rec = r.get();
  colliders.push_back(std::move(r));
  place(*c.rec);
  return *c.rec;
}

// Can be called on a record that is already detached. The fixture goes before the static body,
// because destroying a body also frees its fixtures.
void Physics2DWorld::Impl::detach(Collider2DRec& r) {
  if (r.fixture) r.fixture->GetBody()->DestroyFixture(r.fixture);
  r.fixture = nullptr;
  if (r.own) world.DestroyBody(r.own);
  r.own = nullptr;
  if (r.body) {
    std::erase(r.body->members, &r);
    r.body->massDirty = true;
  }
  r.body = nullptr;
}

void Physics2DWorld::Impl::makeFixture(Collider2DRec& r) {
  // A member's shape is laid out in its body's frame; a collider on its own body sits at the
  // origin, as that body carries position and angle.
  const Pose2D& at = r.body ? r.relative : Pose2D{{0, 0}, 0, r.pose.scale};
  vec2 scale = glm::abs(r.pose.scale);
  // The offset takes the signed scale, so a mirrored object mirrors it, while sizes use the
  // absolute scale.
  b2Vec2 center = toBox(at.position + rotate(r.desc.offset * r.pose.scale, at.angle));
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (r.desc.type == Shape2D::Type::Box) {
    // Box2D rounds polygons by its skin radius; the box is shrunk by it to keep its size.
    vec2 half = glm::max(glm::abs(r.desc.size) * scale * 0.5f * perUnit - vec2(b2_polygonRadius), vec2(b2_linearSlop));
    box.SetAsBox(half.x, half.y, center, at.angle);
    def.shape = &box;
  } else {
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (1, 3)
    // gives 1.5 units.
    circle.m_p = center;
    circle.m_radius = std::max(std::abs(r.desc.radius) * std::max(scale.x, scale.y) * perUnit, b2_linearSlop);
    def.shape = &circle;
  }
  // Only sets how mass is spread over the shapes; applySettings scales the total to the body's
  // mass.
  def.density = 1.0f;
  def.isSensor = r.trigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
  r.fixture = (r.body ? r.body->body : r.own)->CreateFixture(&def);
}

// Builds the collider's Box2D side anew from its present state. Shape, trigger flag and pose are
// recorded before the early returns, so syncCollider can notice when a collider without a fixture
// changes and place it again.
void Physics2DWorld::Impl::place(Collider2DRec& r) {
  detach(r);
  Collider2D& c = *r.collider;
  r.desc = c.shape();
  r.trigger = c.isTrigger;
  r.pose = pose2DOf(c.transform());
  if (r.desc.type == Shape2D::Type::None) return;
  if (!std::isfinite(r.desc.radius) || !std::isfinite(r.desc.size.x) || !std::isfinite(r.desc.size.y)) {
    log(c.className() + " on '" + c.gameObject().path() +
        "': its size is not a finite number; it takes no part in physics");
    return;
  }
  r.body = ownerFor(c);
  if (r.body) {
    r.body->members.push_back(&r);
    r.body->massDirty = true;
    r.relative = relativeTo(*r.body, r.pose);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toBox(r.pose.position);
    def.angle = r.pose.angle;
    r.own = world.CreateBody(&def);
  }
  makeFixture(r);
}

void Physics2DWorld::Impl::syncCollider(Collider2DRec& r) {
  Collider2D& c = *r.collider;
  Pose2D now = pose2DOf(c.transform());
  // Shape, trigger flag and scale are built into the fixture, so a change in one of them means a
  // full rebuild.
  if (c.isTrigger != r.trigger || now.scale != r.pose.scale || !(c.shape() == r.desc)) return place(r);
  if (!r.fixture || now == r.pose) return;
  r.pose = now;
  if (r.own) {
    r.own->SetTransform(toBox(now.position), now.angle);
  } else if (Pose2D rel = relativeTo(*r.body, now); !(rel == r.relative)) {
    // A fixture cannot be moved within its body, so it is made again at the new place. A member
    // that keeps its place relative to the body keeps its fixture.
    r.relative = rel;
    r.body->body->DestroyFixture(r.fixture);
    makeFixture(r);
    r.body->massDirty = true;
  }
}

Body2DRec& Physics2DWorld::Impl::addBody(Rigidbody2D& rb) {
  auto b = std::make_unique<Body2DRec>();
  Body2DRec& rec = *b;
  rec.rb = &rb;
  rec.slot = bodies.size();
  rec.type = rb.bodyType;
  rec.pose = pose2DOf(rb.transform());
  b2BodyDef def;
  def.type = boxType(rb.bodyType);
  def.position = toBox(rec.pose.position);
  def.angle = rec.pose.angle;
  def.linearVelocity = toBox(rb.storedVelocity);
  def.angularVelocity = rb.storedAngularVelocity * math::kDeg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.body = world.CreateBody(&def);
  // ownerFor finds only bodies with a record, so this comes before the colliders are placed again.
  rb.rec = &rec;
  bodies.push_back(std::move(b));
  // Colliders whose nearest body is now this one move over from their own static body or from a
  // body further up.
  for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>())
    if (c->rec && ownerFor(*c) == &rec) place(*c->rec);
  applySettings(rec);
  return rec;
}

void Physics2DWorld::Impl::removeBody(Body2DRec& b) {
  Rigidbody2D& rb = *b.rb;
  rb.storedVelocity = fromBox(b.body->GetLinearVelocity());
  rb.storedAngularVelocity = b.body->GetAngularVelocity() * math::kRad2Deg;
  // Cleared first so that ownerFor passes this body by and the members go to a body further up or
  // get their own.
  rb.rec = nullptr;
  // Walks a copy, because place detaches each record and so erases it from members. The Box2D body
  // is destroyed only after they have left, as it would take their fixtures with it.
  for (Collider2DRec* r : std::vector<Collider2DRec*>(b.members)) place(*r);
  world.DestroyBody(b.body);
  size_t i = b.slot;
  std::swap(bodies[i], bodies.back());
  bodies[i]->slot = i;
  bodies.pop_back();
}

// Compares the component with the values last applied and passes on the differences. Most of the
// record's starting values are -1, so that usual settings count as changed the first time.
void Physics2DWorld::Impl::applySettings(Body2DRec& b) {
  Rigidbody2D& rb = *b.rb;
  b2Body& body = *b.body;
  if (rb.bodyType != b.type) {
    body.SetType(boxType(rb.bodyType));
    b.massDirty = true;
  }
  if (rb.simulated != b.simulated) body.SetEnabled(rb.simulated);
  if (rb.freezeRotation != b.freezeRotation) body.SetFixedRotation(rb.freezeRotation);
  if (rb.linearDrag != b.linearDrag) body.SetLinearDamping(std::max(rb.linearDrag, 0.0f));
  if (rb.angularDrag != b.angularDrag) body.SetAngularDamping(std::max(rb.angularDrag, 0.0f));
  if (rb.gravityScale != b.gravityScale) body.SetGravityScale(rb.gravityScale);
  if (rb.mass != b.mass) b.massDirty = true;
  b.type = rb.bodyType;
  b.simulated = rb.simulated;
  b.freezeRotation = rb.freezeRotation;
  b.linearDrag = rb.linearDrag;
  b.angularDrag = rb.angularDrag;
  b.gravityScale = rb.gravityScale;
  // While the body is not dynamic the flag stays set, so the mass is worked out once it becomes
  // dynamic.
  if (!b.massDirty || body.GetType() != b2_dynamicBody) return;
  b.massDirty = false;
  b.mass = rb.mass;
  body.ResetMassData();
  b2MassData md;
  body.GetMassData(&md);
  float mass = rb.mass > 0 ? rb.mass : 1e-4f;
  // Inertia follows mass: shapes that weigh 4 at density 1 on a body of mass 2 get half their
  // inertia. A mass of zero or below counts as 1e-4.
  if (md.mass > 0) md.I *= mass / md.mass;
  md.mass = mass;
  body.SetMassData(&md);
}

// Bodies come first because relativeTo reads their pose, and settings last because syncing
// colliders can mark a mass dirty.
void Physics2DWorld::Impl::sync() {
  for (auto& b : bodies) {
    Pose2D now = pose2DOf(b->rb->transform());
    // The pose was read back after the last step, so a difference means that code moved the object
    // since.
    if (now.position != b->pose.position || now.angle != b->pose.angle) {
      b->body->SetTransform(toBox(now.position), now.angle);
      b->body->SetAwake(true);
    }
    b->pose = now;
  }
  for (size_t i = 0; i < colliders.size(); ++i) syncCollider(*colliders[i]);
  for (auto& b : bodies) applySettings(*b);
}

void Physics2DWorld::Impl::writeBack(Body2DRec& b) {
  if (b.body->GetType() == b2_staticBody) return;
  Transform& t = b.rb->transform();
  vec2 p = fromBox(b.body->GetPosition());
  float angle = b.body->GetAngle();
  vec3 at = t.position();
  // The plane has no depth, so the object keeps its own z.
  if (p != b.pose.position) t.setPosition(vec3(p, at.z));
  if (angle != b.pose.angle) t.setRotation(glm::angleAxis(angle, vec3(0, 0, 1)));
  // Read back from the transform instead of copied from Box2D, so that the next sync compares like
  // with like and does not take rounding for a move.
  b.pose = pose2DOf(t);
}

// ---- the system -----------------------------------------------------------------------

Physics2DWorld::Physics2DWorld(float unitsPerMeter)
    : impl_(std::make_unique<Impl>(unitsPerMeter > 0 ? unitsPerMeter : 1.0f)) {
  // Written as a negation so that NaN is caught as well.
  if (!(unitsPerMeter > 0)) log("Physics2DWorld: units per metre must be above 0; using 1");
  if (!Engine::exists()) return;
  // Takes in objects that were live before the world was made. Colliders wait until all bodies are
  // added, so that each finds its owner the first time.
  std::vector<Collider2D*> live;
  Engine::get().forEachObject([&](GameObject& o) {
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) impl_->addBody(*rb);
      if (auto* col = dynamic_cast<Collider2D*>(c.get())) live.push_back(col);
    }
  });
  for (Collider2D* c : live)
    if (!c->rec) impl_->addCollider(*c);
}

// Defined here, where Impl is a complete type, as its unique_ptr needs to delete it.
Physics2DWorld::~Physics2DWorld() = default;

Physics2DWorld* Physics2DWorld::current() {
  return Engine::exists() ? Engine::get().system<Physics2DWorld>() : nullptr;
}

Physics2DWorld& Physics2DWorld::ensure(Engine& engine) {
  if (auto* w = engine.system<Physics2DWorld>()) return *w;
  return *engine.addSystem(std::make_unique<Physics2DWorld>());
}

// Code moves go in before the step and results come out before the callbacks, so handlers see the
// new transforms. Callbacks wait until Step has returned, since Box2D does not allow bodies or
// fixtures to be created or destroyed during it. The 8 and 3 are velocity and position iterations.
void Physics2DWorld::physicsStep(float dt) {
  Impl& w = *impl_;
  w.sync();
  w.world.Step(dt, 8, 3);
  for (auto& b : w.bodies) w.writeBack(*b);
  w.collectTouches();
  w.tracker.update(w.touching, w.diff);
  w.deliver();
}

vec2 Physics2DWorld::gravity() const { return impl_->gravity; }

void Physics2DWorld::setGravity(vec2 g) {
  // Kept in world units, so gravity() returns exactly what was set.
  impl_->gravity = g;
  impl_->world.SetGravity(impl_->toBox(g));
}

float Physics2DWorld::unitsPerMeter() const { return 1.0f / impl_->perUnit; }

}  // namespace orca
