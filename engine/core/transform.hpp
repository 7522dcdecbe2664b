// Position, rotation and scale of a scene object, with its parent and ordered children. World
// values are kept once worked out: a change marks the object and everything below it stale, and
// the next read works the chain out again.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local values, relative to the parent.
  vec3 localPosition() const { return pos_; }
  quat localRotation() const { return rot_; }
  vec3 localScale() const { return scale_; }
  vec3 localEulerAngles() const { return math::eulerAngles(rot_); }
  void setLocalPosition(vec3 p) { pos_ = p, markStale(); }
  void setLocalRotation(quat r) { rot_ = math::unitRotation(r), markStale(); }
  void setLocalScale(vec3 s) { scale_ = s, markStale(); }
  void setLocalEulerAngles(vec3 e) { rot_ = math::euler(e), markStale(); }

  // World values.
  vec3 position() const { return parent_ ? parent_->transformPoint(pos_) : pos_; }
  quat rotation() const { return world().rotation; }
  vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
  vec3 lossyScale() const { return world().lossyScale; }
  void setPosition(vec3 p);
  void setRotation(quat r);
  void setEulerAngles(vec3 e) { setRotation(math::euler(e)); }
  void setPositionAndRotation(vec3 p, quat r);

  vec3 forward() const { return rotation() * math::kForward; }
  vec3 right() const { return rotation() * math::kRight; }
  vec3 up() const { return rotation() * math::kUp; }
  void setForward(vec3 f) { setRotation(math::lookRotation(f)); }

  mat4 localMatrix() const;
  mat4 localToWorld() const { return world().toWorld; }
  mat4 worldToLocal() const;
  vec3 transformPoint(vec3 p) const { return vec3(localToWorld() * vec4(p, 1.0f)); }
  vec3 inverseTransformPoint(vec3 p) const;
  vec3 transformDirection(vec3 d) const { return rotation() * d; }
  vec3 inverseTransformDirection(vec3 d) const { return glm::inverse(rotation()) * d; }

  void translate(vec3 d, Space space = Space::Self);
  void rotate(vec3 eulerDegrees, Space space = Space::Self);
  void rotate(vec3 axis, float degrees, Space space = Space::Self);
  void rotateAround(vec3 point, vec3 axis, float degrees);
  void lookAt(vec3 target, vec3 up = math::kUp);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root();
  void setParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }
  // A descendant by a path of child names separated by '/'; null when absent.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform* ancestor) const;
  // Engine internal: leaves the parent (or the scene's top level) without any callbacks.
  void detach();

 private:
  friend class GameObject;
  friend class Scene;

  struct World {
    mat4 toWorld{1};
    quat rotation{1, 0, 0, 0};
    vec3 lossyScale{1};
    mat4 toLocal{1};
    bool stale = true;
    bool toLocalStale = true;
  };
  const World& world() const {
    if (world_.stale) refresh();
    return world_;
  }
  void refresh() const;
  const mat4& toLocal() const;
  // Marks this object's world values and those of everything below it as stale (an object
  // already stale has stale children).
  void markStale() {
    if (!world_.stale) markStaleBelow();
  }
  void markStaleBelow();

  GameObject& owner_;
  mutable World world_;
  vec3 pos_{0};
  quat rot_{1, 0, 0, 0};
  vec3 scale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace orca
