/*
 * Keeps a scene object's activity, components, messages and scene membership consistent across its
 * transform tree. An object counts as active only if its own flag and those of its ancestors are
 * on, so a flag change flows down the tree and each reached component re-evaluates itself through
 * refreshActive. Components are owned here, while the scene owns the objects, which is why
 * changing scene means handing ownership over.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/type.hpp"

namespace orca {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().active_) return false;
  return true;
}

void GameObject::setActive(bool a) {
  if (a == active_) return;
  // Must be read before the flag changes, since it is what the new state is compared with. Under
  // an inactive parent both are false and nothing is refreshed.
  bool was = activeInHierarchy();
  active_ = a;
  hierarchyActivityChanged(was);
}

void GameObject::hierarchyActivityChanged(bool wasActive) {
  if (activeInHierarchy() != wasActive) refreshSubtree();
}

void GameObject::refreshSubtree() {
  // Components of this object first, then children (each child only if its own flag is on,
  // since an inactive child's subtree cannot change).
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshActive();
  // Iterates over a copy, because refreshing a child may change the child list.
  for (Transform* c : std::vector<Transform*>(transform_.children()))
    if (c->gameObject().active_) c->gameObject().refreshSubtree();
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  const ComponentType* t = raw->type();
  // A component that arrives through the typed addComponent is already bound to its type, so this
  // lookup serves those without one.
  if (!t) t = TypeRegistry::get().find(std::type_index(typeid(*raw)));
  raw->bind(this, t);
  components_.push_back(std::move(c));
  raw->refreshActive();
  return raw;
}

Component* GameObject::addComponent(const ComponentType& type) {
  auto c = type.create();
  c->bind(this, &type);
  return attach(std::move(c));
}

void GameObject::detachComponent(Component* c) {
  std::erase_if(components_, [&](auto& p) { return p.get() == c; });
}

Component* GameObject::getComponent(const ComponentType& type) const {
  for (auto& c : components_)
    if (c->type() && c->type()->isA(type)) return c.get();
  return nullptr;
}

Component* GameObject::getComponent(std::string_view className) const {
  const ComponentType* t = TypeRegistry::get().find(className);
  return t ? getComponent(*t) : nullptr;
}

void GameObject::sendMessage(std::string_view op, const Value& arg) {
  // Indexing with a fresh size check survives growth of the vector during a call; components added
  // by an operation get the message too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const Operation* o = c->type() ? c->type()->op(op) : nullptr;
    if (!o) continue;
    try {
      o->call(*c, arg);
    } catch (...) {
      if (Engine::exists()) Engine::get().reportException(c, std::string(op).c_str(), std::current_exception());
    }
  }
}

void GameObject::broadcastMessage(std::string_view op, const Value& arg) {
  sendMessage(op, arg);
  for (Transform* c : std::vector<Transform*>(transform_.children())) c->gameObject().broadcastMessage(op, arg);
}

std::string GameObject::path() const {
  std::string p = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
  return p;
}

void GameObject::moveToScene(Scene* s) {
  if (!s || s == scene_) return;
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (Transform* c : o.transform().children()) collect(c->gameObject());
  };
  collect(*this);
  // Only the top of the moved subtree can be a root; descendants stay reachable through their
  // parents.
  bool wasRoot = transform_.parent() == nullptr;
  for (GameObject* o : subtree) {
    Scene* from = o->scene_;
    if (!from) continue;
    // Ownership passes from the old scene to the new one.
    auto owned = from->take(o);
    if (owned) s->adopt(std::move(owned));
  }
  if (wasRoot) s->addRoot(this);
}

}  // namespace orca
