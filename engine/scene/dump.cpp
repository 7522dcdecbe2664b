// Writing live scenes and object trees back to the scene-file format.
#include <map>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/field_io.hpp"
#include "engine/scene/scene_files.hpp"

namespace orca {
namespace {

DataNode scalar(std::string s, bool quoted) { return DataNode::makeScalar(std::move(s), quoted); }

// Makes the node a map as a side effect, so callers can start from a blank DataNode. Keys come out
// in the order they are put and are not checked for repeats.
void put(DataNode& map, std::string key, DataNode value) {
  map.type = DataNode::Type::Map;
  map.entries.push_back({std::move(key), 0, 0, std::move(value)});
}

// Fresh components, to leave out fields that still hold their defaults.
class Defaults {
 public:
  // Makes one component of each type on first use and keeps it for the whole dump. Gives null for
  // a type that has no `create`; componentNode then writes all of its fields.
  const Component* of(const ComponentType& t) {
    auto& slot = made_[&t];
    if (!slot && t.create) slot = t.create();
    return slot.get();
  }

 private:
  std::map<const ComponentType*, std::unique_ptr<Component>> made_;
};

// Only the parts that differ from the identity are put. An untouched transform gives a map without
// entries, which objectNode leaves out.
DataNode transformNode(const Transform& t) {
  DataNode n;
  n.type = DataNode::Type::Map;
  vec3 p = t.localPosition(), s = t.localScale();
  quat q = t.localRotation();
  if (p != vec3(0)) put(n, "position", writeValue(*typeOf<vec3>(), &p));
  if (q != quat(1, 0, 0, 0)) put(n, "rotation", writeValue(*typeOf<quat>(), &q));
  if (s != vec3(1)) put(n, "scale", writeValue(*typeOf<vec3>(), &s));
  return n;
}

DataNode componentNode(const Component& c, Defaults& defaults) {
  const ComponentType& t = *c.type();
  DataNode n;
  put(n, "class", scalar(t.name, true));
  if (!c.enabled()) put(n, "enabled", scalar("false", false));
  const Component* d = defaults.of(t);
  for (auto& f : t.fields) {
    DataNode v = writeValue(*f.type, f.address(const_cast<Component*>(&c)));
    // Compares the written forms, which works for every field kind, nested lists and records
    // included, and hides differences the file would not show, such as 0 against -0.
    if (d && sameData(v, writeValue(*f.type, f.address(const_cast<Component*>(d))))) continue;
    put(n, f.name, std::move(v));
  }
  return n;
}

// Goes down the tree depth first, keeping components and children in their live order. Keys at
// their default (tag "Untagged", layer 0, active) are left out.
DataNode objectNode(const GameObject& o, Defaults& defaults) {
  DataNode n;
  put(n, "name", scalar(o.name, true));
  if (o.tag != "Untagged") put(n, "tag", scalar(o.tag, true));
  if (o.layer != 0) put(n, "layer", scalar(std::to_string(o.layer), false));
  if (!o.activeSelf()) put(n, "active", scalar("false", false));
  DataNode t = transformNode(o.transform());
  if (!t.entries.empty()) put(n, "transform", std::move(t));
  DataNode comps;
  comps.type = DataNode::Type::List;
  for (auto& c : o.components())
    if (c->type()) comps.items.push_back(componentNode(*c, defaults));
  if (!comps.items.empty()) put(n, "components", std::move(comps));
  DataNode kids;
  kids.type = DataNode::Type::List;
  for (Transform* child : o.transform().children()) kids.items.push_back(objectNode(child->gameObject(), defaults));
  if (!kids.items.empty()) put(n, "children", std::move(kids));
  return n;
}

}  // namespace

std::string dumpScene(const Scene& scene) {
  Defaults defaults;
  DataNode objects;
  objects.type = DataNode::Type::List;
  for (GameObject* r : scene.roots()) objects.items.push_back(objectNode(*r, defaults));
  DataNode doc;
  put(doc, "objects", std::move(objects));
  return emitData(doc);
}

std::string dumpObject(const GameObject& object) {
  // Must be in place before objectNode runs: while it lives, writeRef spells references to this
  // object as paths even if it is a template's root.
  DumpRoot root(&object);
  Defaults defaults;
  return emitData(objectNode(object, defaults));
}

}  // namespace orca
