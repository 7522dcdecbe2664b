/*
 * Draws the wave and keeps a pool of collider objects lying on it. awake() finds or builds the
 * holder and the prototype. Each update() computes the vertices, gives the prototype the chosen
 * shape, brings the pool to the right size and moves one copy to every collidersGap-th vertex. The
 * order matters: fitColliders() copies what matchColliderType() left on the prototype, and the
 * placement loop indexes a pool that is already full.
 */
#include "game/presentation/LineWaveCollider.hpp"

#include <algorithm>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {

orca::GameObject* childNamed(orca::GameObject& parent, std::string_view name) {
  orca::Transform* t = parent.transform().find(name);
  return t ? &t->gameObject() : nullptr;
}

// Any shape other than Sphere counts as a box, the same reading as in matchColliderType() and
// fitColliders().
bool sameShape(const orca::Collider& c, WaveColliders shape) {
  return shape == WaveColliders::Sphere ? dynamic_cast<const orca::SphereCollider*>(&c) != nullptr
                                        : dynamic_cast<const orca::BoxCollider*>(&c) != nullptr;
}

}  // namespace

void LineWaveCollider::awake() {
  takeLine();
  linePositions.clear();
  colliders.clear();
  orca::GameObject* holder = childNamed(gameObject(), "Colliders");
  if (!holder) holder = orca::engine().createObject("Colliders", &transform());
  Colliders = holder;
  orca::GameObject* col = childNamed(*holder, "col");
  if (!col) {
    col = orca::engine().createObject("col", &holder->transform());
    // Only a prototype made here takes the wave's position and layer; one found in the scene keeps
    // its own.
    col->transform().setPosition(transform().position());
    col->layer = gameObject().layer;
  }
  colliderGO = col;
}

void LineWaveCollider::update() {
  beginFrame();
  // Undoes any local scale put on the wave's object, since placeCollider() turns vertices into
  // positions with rotation and translation alone.
  transform().setLocalScale(orca::vec3(1));
  linePositions.clear();
  for (int i = 0; i < size; ++i) linePositions.push_back(vertex(i));
  matchColliderType();
  // Clamped before it serves as a divisor; a value of 0 becomes 1, and the field itself keeps the
  // corrected value.
  collidersGap = std::clamp(collidersGap, 1, 20);
  const int count = static_cast<int>(linePositions.size());
  // Rounds up so that a partial last gap still gets its copy: 12 vertices with a gap of 5 give (12
  // + 4) / 5 = 3 copies, at vertices 0, 5 and 10.
  fitColliders(static_cast<size_t>((count + collidersGap - 1) / collidersGap));
  const orca::vec3 scale(colliderSize);
  const Placement place = placement();
  for (int i = 0; i < count; ++i) {
    lrComp->setPosition(i, linePositions[i]);
    if (i % collidersGap != 0) continue;
    orca::GameObject& copy = *colliders[static_cast<size_t>(i / collidersGap)];
    if (copy.transform().localScale() != scale) copy.transform().setLocalScale(scale);
    placeCollider(copy, i, linePositions[i], place);
  }
  fixEnds();
}

void LineWaveCollider::clearColliders() {
  // A copy may have been destroyed elsewhere, which leaves an empty reference here, so each is
  // tested before it is destroyed.
  for (auto& c : colliders)
    if (orca::GameObject* o = c.get()) orca::engine().destroy(o);
  colliders.clear();
}

void LineWaveCollider::matchColliderType() {
  colType = waveCollider;
  orca::GameObject& proto = *colliderGO;
  const bool box = colType != WaveColliders::Sphere;
  // Nothing to do when the prototype already has the wanted shape, which is the case on an
  // ordinary frame.
  if (box ? proto.getComponent<orca::BoxCollider>() != nullptr : proto.getComponent<orca::SphereCollider>() != nullptr)
    return;
  // A prototype without a collider, such as one made in awake(), gets a solid one.
  bool trigger = false;
  if (orca::Collider* old = proto.getComponent<orca::Collider>()) {
    trigger = old->isTrigger;  // the new shape keeps what the scene chose
    old->setEnabled(false);    // removal waits for the end of the frame; copies must not collide with it
    orca::engine().destroy(old);
  }
  orca::Collider* added = box ? static_cast<orca::Collider*>(proto.addComponent<orca::BoxCollider>())
                              : static_cast<orca::Collider*>(proto.addComponent<orca::SphereCollider>());
  added->isTrigger = trigger;
}

void LineWaveCollider::fitColliders(size_t count) {
  orca::GameObject& proto = *colliderGO;
  // Looked up by shape, not as a plain Collider, because the replaced collider may still be on the
  // prototype in this frame.
  orca::Collider* source = colType == WaveColliders::Sphere
                               ? static_cast<orca::Collider*>(proto.getComponent<orca::SphereCollider>())
                               : static_cast<orca::Collider*>(proto.getComponent<orca::BoxCollider>());
  const bool trigger = source && source->isTrigger;
  // The collider's identity, its trigger flag and the layer together tell whether the copies are
  // current. When one changes, the pool is emptied and the code below refills it in the same call.
  if (copiedFrom.get() != source || copiedTrigger != trigger || copiedLayer != proto.layer) {
    clearColliders();  // the copies would no longer match the prototype
    copiedFrom = source;
    copiedTrigger = trigger;
    copiedLayer = proto.layer;
  }
  // Shrinks from the back, so the remaining copies keep their index and with it their vertex:
  // going from 5 to 3 drops copies 4 and 3.
  while (colliders.size() > count) {
    if (orca::GameObject* o = colliders.back().get()) orca::engine().destroy(o);
    colliders.pop_back();
  }
  const bool missing = std::any_of(colliders.begin(), colliders.end(), [](auto& c) { return !c.get(); });
  // With the right number of copies and none missing, the prototype is not touched.
  if (colliders.size() == count && !missing) return;
  // The prototype is active only while it is copied and is switched off again below, so it takes
  // no part in contacts itself.
  proto.setActive(true);
  proto.transform().setLocalScale(orca::vec3(colliderSize));
  orca::Transform* holder = &Colliders->transform();
  auto copy = [&] {
    orca::GameObject* o = orca::engine().instantiate(proto, holder);
    // The shape the prototype has just given up is still on it until the frame ends.
    for (orca::Collider* c : o->getComponents<orca::Collider>())
      if (!c->enabled() && !sameShape(*c, colType)) orca::engine().destroy(c);
    return o;
  };
  for (auto& c : colliders)  // copies removed from outside are made again in their place
    if (!c.get()) c = copy();
  while (colliders.size() < count) colliders.emplace_back(copy());
  proto.setActive(false);
}

// What every copy's placement shares in a frame, worked out once.
LineWaveCollider::Placement LineWaveCollider::placement() const {
  const orca::Transform& self = transform();
  const orca::Transform& holder = Colliders->transform();
  Placement p;
  p.at = self.position();
  p.rotation = self.rotation();
  p.toHolder = holder.worldToLocal();
  // Takes the holder's rotation out of the wave's, giving the rotation to set locally; if the two
  // are equal the result is the identity. Normalizing removes rounding error.
  p.localRotation = glm::normalize(glm::inverse(holder.rotation()) * p.rotation);
  if (orca::GameObject* target = targetOptional.get()) p.target = target->transform().position(), p.toTarget = true;
  return p;
}

// The copy at vertex `i` (at `v` along the wave), placed in the holder's space.
void LineWaveCollider::placeCollider(orca::GameObject& copy, int i, orca::vec3 v, const Placement& p) {
  orca::vec3 at = p.at;
  if (p.toTarget) {
    // With a target, copies are spread along the straight line from the wave to it: for size 20,
    // vertex 5 lies at 5 / 20 = 0.25, a quarter of the way. That already supplies the distance, so
    // the vertex's own x is dropped and only its sideways offset remains.
    const float along = std::clamp(static_cast<float>(i) / size, 0.0f, 1.0f);
    at += (p.target - at) * along;
    v.x = 0;
  }
  orca::Transform& t = copy.transform();
  // toHolder and localRotation hold only for children of the holder, so a copy under another
  // parent is placed in world space.
  if (t.parent() != &Colliders->transform()) {  // moved elsewhere from outside
    t.setPositionAndRotation(at + p.rotation * v, p.rotation);
    return;
  }
  t.setLocalPosition(orca::vec3(p.toHolder * orca::vec4(at + p.rotation * v, 1)));
  t.setLocalRotation(p.localRotation);
}

void describe_LineWaveCollider() {
  auto d = orca::describe<LineWaveCollider>("LineWaveCollider");
  describeLineWaveShape(d)
      .field<&LineWaveCollider::waveCollider>("waveCollider")
      .field<&LineWaveCollider::colliderSize>("colliderSize")
      .field<&LineWaveCollider::collidersGap>("collidersGap");
}

}  // namespace game
