// A scene object: name, tag, layer, own active flag, transform and components.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/liveness.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/value.hpp"

namespace orca {

class Component;
class ComponentType;
class Scene;

class GameObject : public Tracked {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  // The frame (Time::frameCount) a camera last drew something of this object in; -1 never.
  int64_t drawnFrame = -1;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool compareTag(std::string_view t) const { return tag == t; }
  // True once removal was requested; the object still exists until the end of the frame.
  bool removalPending() const { return removalPending_; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* addComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(attach(makeComponent<T>()));
  }
  Component* addComponent(const ComponentType& type);
  Component* attach(std::unique_ptr<Component> c);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  Component* getComponent(const ComponentType& type) const;
  Component* getComponent(std::string_view className) const;

  // Calls the operation `op` on every component of this object that has one.
  void sendMessage(std::string_view op, const Value& arg = {});
  // The same on this object and all of its descendants.
  void broadcastMessage(std::string_view op, const Value& arg = {});

  // Path from the scene root, names joined with '/'.
  std::string path() const;

  // Engine internals.
  void hierarchyActivityChanged(bool wasActive);
  void moveToScene(Scene* s);
  void setScene(Scene* s) { scene_ = s; }
  void markRemoval() { removalPending_ = true; }
  void detachComponent(Component* c);

 private:
  template <class T>
  static std::unique_ptr<Component> makeComponent();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_.children())
      c->gameObject().collectInChildren<T>(out, includeInactive);
  }
  void refreshSubtree();

  Transform transform_{*this};
  Scene* scene_ = nullptr;
  bool active_ = true;
  bool removalPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace orca

#include "engine/core/component.hpp"

namespace orca {
template <class T>
std::unique_ptr<Component> GameObject::makeComponent() {
  auto c = std::make_unique<T>();
  c->setCallbackMask(callbackMaskOf<T>());
  return c;
}
}  // namespace orca
