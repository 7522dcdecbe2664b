/*
 * Copies an object tree in two passes. copyObjects creates the objects and their described
 * components depth first, copies field values as they are and notes each original with its copy in
 * `remap`. copyTree then walks the copied components' fields and redirects references whose target
 * is in `remap`. The second pass must wait for the first to finish, since a field can refer to an
 * object further on in the tree.
 */
#include "engine/core/copy.hpp"

#include <functional>
#include <map>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/type.hpp"

namespace orca {
namespace {

// Recurses through arrays and records, so a reference in a record in an array is reached too.
void forEachRef(const TypeDesc* t, void* addr, const std::function<void(const TypeDesc*, void*)>& fn) {
  switch (t->kind) {
    case Kind::ObjectRef:
    case Kind::ComponentRef: fn(t, addr); break;
    case Kind::Array:
      for (size_t i = 0, n = t->size(addr); i < n; ++i) forEachRef(t->elem, t->at(addr, i), fn);
      break;
    case Kind::Record:
      for (auto& f : t->fields) forEachRef(f.type, f.address(addr), fn);
      break;
    default: break;
  }
}

GameObject* copyObjects(const GameObject& src, Scene& into, Transform* parent, bool root,
                        std::map<const Tracked*, Tracked*>& remap) {
  GameObject* o = into.create(src.name, parent);
  o->tag = src.tag;
  o->layer = src.layer;
  o->transform().setLocalPosition(src.transform().localPosition());
  o->transform().setLocalRotation(src.transform().localRotation());
  o->transform().setLocalScale(src.transform().localScale());
  o->setActive(root ? false : src.activeSelf());
  remap[&src] = o;
  for (auto& c : src.components()) {
    const ComponentType* t = c->type();
    if (!t) {
      log("Copy of '" + src.name + "': component " + c->className() + " is not described and was left out");
      continue;
    }
    Component* n = o->addComponent(*t);
    n->setEnabled(c->enabled());
    // References copied here still point at the originals until copyTree redirects them.
    for (auto& f : t->fields) f.type->copy(f.address(n), f.address(c.get()));
    remap[c.get()] = n;
  }
  for (Transform* child : src.transform().children())
    copyObjects(child->gameObject(), into, &o->transform(), false, remap);
  return o;
}

}  // namespace

GameObject* copyTree(const GameObject& src, Scene& into, Transform* parent) {
  std::map<const Tracked*, Tracked*> remap;
  GameObject* root = copyObjects(src, into, parent, true, remap);
  for (auto& [from, to] : remap) {
    // The map holds objects as well as components; the cast picks out the components, which have
    // the fields to fix.
    auto* comp = dynamic_cast<Component*>(to);
    if (!comp || !comp->type()) continue;
    for (auto& f : comp->type()->fields)
      forEachRef(f.type, f.address(comp), [&](const TypeDesc* t, void* addr) {
        auto it = remap.find(t->getRef(addr));
        if (it != remap.end()) t->setRef(addr, it->second);
      });
  }
  return root;
}

}  // namespace orca
