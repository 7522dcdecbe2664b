/*
 * Keeps one channel for each animated value of an object and treats the animation as a delta on
 * top of a base that other code may move. Motion writes collect in a channel's source slot.
 * foldSource adds them, weighted, to the layer sums when the next source begins or the layer ends,
 * endLayer blends the layer's average over the layers below, and apply writes base plus result.
 * stamp_ tells a write of the current source from a leftover one, so slots need no clearing
 * between sources.
 */
#include "engine/anim/pose.hpp"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/game_object.hpp"

namespace orca {

namespace {

// Built on first use, so define works even during static initialisation elsewhere. std::less<>
// lets find look up a string_view without building a string.
std::map<std::string, std::unique_ptr<AnimProperty>, std::less<>>& properties() {
  static std::map<std::string, std::unique_ptr<AnimProperty>, std::less<>> p;
  return p;
}

quat scaled(quat q, float w) { return glm::dot(q, q) > 0 ? q * w : q; }
bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(quat q) { return std::isfinite(q.w) && finite(vec3(q.x, q.y, q.z)); }

}  // namespace

void AnimProperties::define(AnimProperty property) {
  auto& slot = properties()[property.name];
  if (slot) *slot = std::move(property);  // keep the address channels may hold
  else slot = std::make_unique<AnimProperty>(std::move(property));
}

const AnimProperty* AnimProperties::find(std::string_view name) {
  auto it = properties().find(name);
  return it == properties().end() ? nullptr : it->second.get();
}

// Motions' side.

void Pose::rotate(Transform& t, quat localDelta) {
  if (!admit(t)) return;
  if (Channel* c = channel(t.gameObject(), Kind::Rotation, nullptr)) addRotation(*c, localDelta);
}

void Pose::offset(Transform& t, vec3 localDelta) {
  if (!admit(t)) return;
  if (Channel* c = channel(t.gameObject(), Kind::Position, nullptr)) addDelta(*c, localDelta);
}

// Turns the absolute value into a delta from the base, which is the current value less what the
// last apply added. With x at 5 of which 2 was applied, the base is 3; setting 10 stores 7, and at
// full weight apply writes 3 + 7 = 10.
void Pose::setPosition(Transform& t, vec3 local) {
  if (!admit(t)) return;
  Channel* c = channel(t.gameObject(), Kind::Position, nullptr);
  c->srcStamp = -1;  // an absolute value replaces what this state wrote before
  addDelta(*c, local - (current(*c) - c->applied));
}

void Pose::setScale(Transform& t, vec3 local) {
  if (!admit(t)) return;
  Channel* c = channel(t.gameObject(), Kind::Scale, nullptr);
  c->srcStamp = -1;
  addDelta(*c, local - (current(*c) - c->applied));
}

void Pose::setRotation(Transform& t, quat local) {
  if (!admit(t)) return;
  Channel* c = channel(t.gameObject(), Kind::Rotation, nullptr);
  // Quaternion form of the same idea: the applied turn sits on the right, so its inverse on the
  // right gives the base, and base × delta gives `local`.
  quat base = t.localRotation() * glm::inverse(c->appliedRot);
  c->srcStamp = -1;
  addRotation(*c, glm::normalize(glm::inverse(base) * local));
}

// The three transform names share the channels of offset and rotate, so both kinds of write blend
// together; "rotation" takes Euler angles.
bool Pose::setProperty(GameObject& o, std::string_view property, vec3 value) {
  if (property == "position") return setPosition(o.transform(), value), true;
  if (property == "scale") return setScale(o.transform(), value), true;
  if (property == "rotation") return setRotation(o.transform(), math::euler(value)), true;
  const AnimProperty* p = AnimProperties::find(property);
  vec3 probe;
  if (!p || !p->get || !p->set || !p->get(o, probe)) return false;
  // A write the mask rejects still returns true, as false is kept for a property that is undefined
  // or that the object lacks.
  if (!admit(o.transform())) return true;
  Channel* c = channel(o, Kind::Property, p);
  c->srcStamp = -1;
  addDelta(*c, value - (probe - c->applied));
  return true;
}

// The animator's side.

void Pose::beginLayer(float weight) {
  layerWeight_ = weight;
  sourceTouched_.clear();
  sourceWeight_ = 0.0f;
  // Clears only the layer sums; `result` stays, because it carries the layers below.
  for (Channel& c : channels_) {
    c.sum = vec3(0.0f);
    c.sumRot = quat(0, 0, 0, 0);
    c.cover = 0.0f;
  }
}

void Pose::beginSource(float weight, const Transform* mask, bool recursive) {
  // Must come first: folding needs the previous source's stamp and weight, which the next lines
  // replace.
  foldSource();
  ++stamp_;
  sourceWeight_ = weight;
  mask_ = mask;
  maskRecursive_ = recursive;
}

void Pose::endLayer() {
  foldSource();
  mask_ = nullptr;
  for (Channel& c : channels_) {
    if (c.cover <= 0.0f) continue;
    // Dividing by cover gives the average at full strength, and cover then returns as opacity.
    // Deltas 4 at weight 0.25 and 8 at 0.75 sum to 7 with cover 1; under a layer weight of 0.5
    // over an empty result, that gives 3.5. A lone state faded to 0.3 has its full delta as
    // average, shown at 0.3.
    vec3 avg = c.sum / c.cover;
    quat avgRot = glm::normalize(c.sumRot);
    float eff = glm::clamp(layerWeight_ * c.cover, 0.0f, 1.0f);
    c.result = glm::mix(c.result, avg, eff);
    c.resultRot = glm::normalize(glm::slerp(c.resultRot, avgRot, eff));
    c.touched = true;
  }
}

// Swaps the last update's delta for the new one, so movement from elsewhere survives: with 2
// applied and the value now 6, the base is 4, and a new delta of 3 writes 7. Touched channels are
// compacted to the front; the others are dropped, after being set back to their base if
// `restoreUntouched`.
void Pose::apply(bool restoreUntouched) {
  size_t keep = 0;
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (!c.object) continue;
    if (!c.touched && !restoreUntouched) continue;
    if (c.kind == Kind::Rotation) {
      Transform& t = c.object->transform();
      quat base = t.localRotation() * glm::inverse(c.appliedRot);
      quat add = c.touched ? c.resultRot : quat(1, 0, 0, 0);
      t.setLocalRotation(base * add);
      c.appliedRot = add;
    } else {
      vec3 base = current(c) - c.applied;
      vec3 add = c.touched ? c.result : vec3(0.0f);
      write(c, base + add);
      c.applied = add;
    }
    if (!c.touched) continue;
    c.touched = false;
    c.result = vec3(0.0f);
    c.resultRot = quat(1, 0, 0, 0);
    c.srcStamp = -1;
    if (keep != i) channels_[keep] = std::move(c);
    ++keep;
  }
  channels_.resize(keep);
  stamp_ = 0;
}

// Helpers.

Pose::Channel* Pose::channel(GameObject& o, Kind kind, const AnimProperty* p) {
  // The returned pointer holds only until the next call, since emplace_back can move the channels.
  // That is why sourceTouched_ stores indices.
  for (Channel& c : channels_)
    if (c.kind == kind && c.property == p && c.object.get() == &o) return &c;
  Channel& c = channels_.emplace_back();
  c.object = &o;
  c.kind = kind;
  c.property = p;
  return &c;
}

bool Pose::admit(const Transform& t) const {
  return !mask_ || &t == mask_ || (maskRecursive_ && t.isChildOf(mask_));
}

vec3 Pose::current(const Channel& c) const {
  Transform& t = c.object->transform();
  switch (c.kind) {
    case Kind::Position: return t.localPosition();
    case Kind::Scale: return t.localScale();
    case Kind::Property: {
      vec3 v(0.0f);
      c.property->get(*c.object, v);
      return v;
    }
    case Kind::Rotation: break;
  }
  return vec3(0.0f);
}

void Pose::write(Channel& c, vec3 v) {
  Transform& t = c.object->transform();
  switch (c.kind) {
    case Kind::Position: t.setLocalPosition(v); break;
    case Kind::Scale: t.setLocalScale(v); break;
    case Kind::Property: c.property->set(*c.object, v); break;
    case Kind::Rotation: break;
  }
}

// The first write of a source replaces the stale delta and lists the channel for folding; later
// ones add up. Absolute setters reset srcStamp to get the replacing branch, which can list a
// channel twice.
void Pose::addDelta(Channel& c, vec3 d) {
  if (c.srcStamp != stamp_) {
    sourceTouched_.push_back(&c - channels_.data());
    c.src = d;
    c.srcStamp = stamp_;
  } else {
    c.src += d;
  }
}

void Pose::addRotation(Channel& c, quat d) {
  if (c.srcStamp != stamp_) {
    sourceTouched_.push_back(&c - channels_.data());
    c.srcRot = d;
    c.srcStamp = stamp_;
  } else {
    c.srcRot = c.srcRot * d;
  }
}

void Pose::foldSource() {
  float w = sourceWeight_;
  for (size_t i : sourceTouched_) {
    Channel& c = channels_[i];
    if (c.srcStamp != stamp_ || !(w > 0.0f)) continue;
    // A motion fed a bad number (a NaN parameter) leaves the part where it was.
    if (c.kind == Kind::Rotation ? !finite(c.srcRot) : !finite(c.src)) continue;
    // Marks the channel as done, so a second entry for it in sourceTouched_ fails the stamp test
    // above and is not counted twice.
    c.srcStamp = -2;  // folded
    if (c.kind == Kind::Rotation) {
      // q and -q are the same turn, but summing opposite signs would cancel them, so the sign
      // nearer the running sum is taken.
      quat q = glm::dot(c.sumRot, c.srcRot) < 0.0f ? -c.srcRot : c.srcRot;
      c.sumRot = c.sumRot + scaled(q, w);
    } else {
      c.sum += c.src * w;
    }
    c.cover += w;
  }
  sourceTouched_.clear();
}

}  // namespace orca
