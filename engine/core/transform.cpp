/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. A world-space setter converts its value into the parent's space, stores it
 * locally and marks the subtree stale; the next read refreshes the chain of ancestors first. Code
 * that changes a local value or the parent must therefore call markStale, or cached readers keep
 * the old result.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace orca {

void Transform::refresh() const {
  if (parent_) {
    // Reading the parent refreshes it first, so an up-to-date object has up-to-date ancestors.
    // That is why markStale may stop at an object that is already stale.
    const World& up = parent_->world();
    world_.toWorld = up.toWorld * localMatrix();
    world_.rotation = up.rotation * rot_;
    world_.lossyScale = up.lossyScale * scale_;
  } else {
    world_.toWorld = localMatrix();
    world_.rotation = rot_;
    world_.lossyScale = scale_;
  }
  world_.stale = false;
  // The inverse is costly, so it is only marked here and worked out when toLocal is called.
  world_.toLocalStale = true;
}

void Transform::markStaleBelow() {
  world_.stale = true;
  for (Transform* c : children_) c->markStale();
}


void Transform::setPosition(vec3 p) {
  pos_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  markStale();
}

void Transform::setRotation(quat r) {
  // Normalizing keeps rounding errors from building up over repeated rotations.
  rot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
  markStale();
}

void Transform::setPositionAndRotation(vec3 p, quat r) {
  setPosition(p);
  setRotation(r);
}

mat4 Transform::localMatrix() const {
  // Builds translation * rotation * scale, so scale applies first: with no rotation, scale (2, 1,
  // 1) and position (5, 0, 0) take the point (1, 0, 0) to (7, 0, 0).
  mat4 m = glm::mat4_cast(rot_);
  m[0] *= scale_.x;
  m[1] *= scale_.y;
  m[2] *= scale_.z;
  m[3] = vec4(pos_, 1.0f);
  return m;
}

const mat4& Transform::toLocal() const {
  const World& w = world();
  if (w.toLocalStale) world_.toLocal = glm::inverse(w.toWorld), world_.toLocalStale = false;
  return world_.toLocal;
}

mat4 Transform::worldToLocal() const { return toLocal(); }

vec3 Transform::inverseTransformPoint(vec3 p) const { return vec3(toLocal() * vec4(p, 1.0f)); }

void Transform::translate(vec3 d, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(vec3 e, Space space) {
  quat q = math::euler(e);
  // Multiplying on the right turns about the object's own axes and needs no parent; multiplying on
  // the left, below, turns about the world axes.
  if (space == Space::Self)
    rot_ = glm::normalize(rot_ * q), markStale();
  else
    setRotation(q * rotation());
}

void Transform::rotate(vec3 axis, float degrees, Space space) {
  quat q = math::angleAxis(degrees, axis);
  if (space == Space::Self)
    rot_ = glm::normalize(rot_ * q), markStale();
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(vec3 point, vec3 axis, float degrees) {
  quat q = math::angleAxis(degrees, axis);
  // For example, 90 degrees about y around the origin takes (0, 0, 1) to (1, 0, 0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(vec3 target, vec3 up) {
  vec3 d = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is left alone.
  if (glm::dot(d, d) > 1e-12f) setRotation(math::lookRotation(d, up));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Leaves the object in neither a child list nor the roots; the caller has to link it again.
void Transform::detach() {
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parent_ = nullptr;
    markStale();
  } else if (Scene* s = owner_.scene()) {
    s->removeRoot(&owner_);
  }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // isChildOf also climbs through grandparents, so this refuses any parent that would close a
  // loop.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // World values depend on the old parent, so they are read before detaching.
  vec3 wp = position();
  quat wr = rotation();
  vec3 ws = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  detach();
  parent_ = parent;
  markStale();
  if (parent) {
    parent->children_.push_back(this);
    owner_.moveToScene(parent->owner_.scene());
  } else if (Scene* s = owner_.scene()) {
    s->addRoot(&owner_);
  }
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    vec3 ps = parent ? parent->lossyScale() : vec3(1);
    // Divides out the parent's scale: world scale 2 under a parent of 4 gives local 0.5. Where the
    // parent's component is 0, the world value is used as it is.
    scale_ = vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                  ps.z != 0 ? ws.z / ps.z : ws.z);
    markStale();
  }
  owner_.hierarchyActivityChanged(wasActive);
}

int Transform::siblingIndex() const {
  if (!parent_) {
    Scene* s = owner_.scene();
    if (!s) return 0;
    auto& r = s->roots();
    return static_cast<int>(std::find(r.begin(), r.end(), &owner_) - r.begin());
  }
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  // The object is already out of the list, so the last valid index is the reduced size: of three
  // siblings, index 3 becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with a matching name is followed for good; a later one of the same name is
    // not tried if the path fails further down. An empty path gives this object itself.
    for (Transform* c : t->children_)
      if (c->owner_.name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform* a) const {
  // Starts at this object, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == a) return true;
  return false;
}

}  // namespace orca
