#include "engine/physics/contact_events.hpp"

#include "engine/core/game_object.hpp"

namespace orca::phys {
namespace {

bool removalUnderWay(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject().removalPending()) return true;
  return false;
}

void add(GameObject& o, std::vector<Ref<Component>>& out) {
  for (auto& c : o.components()) out.emplace_back(c.get());
}

}  // namespace

void receivers(GameObject& object, GameObject* bodyObject, std::vector<Ref<Component>>& out) {
  out.clear();
  add(object, out);
  if (bodyObject && bodyObject != &object) add(*bodyObject, out);
}

bool mayReceive(const Component* c) { return c && !c->removalPending() && !removalUnderWay(c->gameObject()); }

bool sceneEnding(const Component& leaving) {
  // A collider that leaves while still enabled on an active object, with no removal asked
  // for, is being taken down with its scene (or with the engine).
  return leaving.enabled() && leaving.gameObject().activeInHierarchy() && mayReceive(&leaving);
}

}  // namespace orca::phys
