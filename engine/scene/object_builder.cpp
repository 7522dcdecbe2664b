/*
 * Builds live scene objects from parsed content nodes. build() sends each node to buildPlain() or
 * buildInstance(), and both come back to it through readChildren(), so a parent exists before its
 * children. Problems go into the caller's error list and building goes on with what can still be
 * used, so one pass can report many of them; a returned object alone does not mean there were no
 * errors. References handed over by the reader collect in deferred_, and resolve() has to run
 * after building, when the objects they name exist.
 */
#include "engine/scene/object_builder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/core/copy.hpp"
#include "engine/scene/template_store.hpp"

namespace orca {
namespace {

bool oneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

std::string join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// A path scope for a template copy: its paths start with the template's authored root name.
class InstanceScope : public PathScope {
 public:
  InstanceScope(std::string name, GameObject* root) : name_(std::move(name)), root_(root) {}
  std::vector<std::pair<std::string, GameObject*>> tops() const override { return {{name_, root_}}; }

 private:
  std::string name_;
  GameObject* root_;
};

}  // namespace

ObjectBuilder::ObjectBuilder(std::string file, Scene& scene, LoadErrors& errors)
    : file_(std::move(file)), scene_(scene), errors_(errors) {
  reader_.file = file_;
  reader_.errors = &errors_;
  // The lambda holds `this`, so the builder must stay at the same address for as long as reader_
  // is in use.
  reader_.defer = [this](ValueReader::Deferred d) { deferred_.push_back(std::move(d)); };
}

void ObjectBuilder::error(const DataNode& at, const std::string& path, const std::string& message,
                          const std::string& cls, const std::string& field) {
  errors_.push_back({file_, at.line, at.column, path, cls, field, message});
}

void ObjectBuilder::errorAtKey(const DataNode::Entry& e, const std::string& path, const std::string& message,
                               const std::string& cls) {
  // The key is recorded as a field only when a class is given; for an object-level key the message
  // names it instead.
  errors_.push_back({file_, e.line, e.column, path, cls, cls.empty() ? "" : e.key, message});
}

// Counts the node itself and everything nested under its children. A template copy counts as one
// plus the children listed beside it, since the template's own contents are not looked up.
size_t ObjectBuilder::countObjects(const DataNode& desc) {
  size_t n = 1;
  if (const DataNode* c = desc.get("children"); c && c->isList())
    for (auto& child : c->items) n += countObjects(child);
  return n;
}

GameObject* ObjectBuilder::build(const DataNode& desc, Transform* parent) {
  std::string parentPath = parent ? parent->gameObject().path() : "";
  if (!desc.isMap()) {
    error(desc, parentPath, "an object is a map (name, components, children...), found " + desc.describe());
    return nullptr;
  }
  // The presence of the key decides, even when its value is unusable; buildInstance() reports that
  // case.
  if (desc.get("template")) return buildInstance(desc, parent, parentPath);
  const DataNode* name = desc.get("name");
  std::string objName = name && name->isScalar() ? name->scalar : "";
  // The "?" only fills the path in messages, because buildPlain() refuses an object without a
  // usable name.
  return buildPlain(desc, parent, join(parentPath, objName.empty() ? "?" : objName));
}

GameObject* ObjectBuilder::buildPlain(const DataNode& desc, Transform* parent, const std::string& path) {
  // An unknown key is an error but does not stop the object from being built. A missing name below
  // does: the object is dropped and its components and children are not read.
  for (auto& e : desc.entries)
    if (!oneOf(e.key, {"name", "tag", "layer", "active", "transform", "components", "children"}))
      errorAtKey(e, path, "unknown key '" + e.key + "' in an object");
  const DataNode* name = desc.get("name");
  if (!name || !name->isScalar() || name->scalar.empty()) {
    error(name ? *name : desc, path, "an object needs a name");
    return nullptr;
  }
  GameObject* o = scene_.create(name->scalar, parent);
  readHeader(desc, *o, path);
  if (const DataNode* c = desc.get("components")) readComponents(*c, *o, path);
  if (const DataNode* c = desc.get("children")) readChildren(*c, *o, path);
  return o;
}

// Only keys that are present and valid change the object. A template copy therefore keeps the
// values it already has for everything the file leaves out or gets wrong.
void ObjectBuilder::readHeader(const DataNode& desc, GameObject& o, const std::string& path) {
  if (const DataNode* n = desc.get("name"); n && n->isScalar()) {
    // Object paths use '/' between their steps, so a name containing one could not be told apart
    // from two steps.
    if (n->scalar.empty()) error(*n, path, "an object's name cannot be empty");
    else if (n->scalar.find('/') != std::string::npos) error(*n, path, "an object's name cannot contain '/'");
    else o.name = n->scalar;
  } else if (n) {
    error(*n, path, "expected a name, found " + n->describe());
  }
  if (const DataNode* t = desc.get("tag")) {
    if (t->isScalar() && !t->scalar.empty()) o.tag = t->scalar;
    else error(*t, path, "expected a tag, found " + t->describe());
  }
  if (const DataNode* l = desc.get("layer")) {
    auto v = l->asInt();
    if (v && *v >= 0 && *v < 32) o.layer = static_cast<int>(*v);
    else error(*l, path, "expected a layer 0..31, found " + l->describe());
  }
  if (const DataNode* a = desc.get("active")) {
    if (auto b = a->asBool()) o.setActive(*b);
    else error(*a, path, "expected true or false, found " + a->describe());
  }
  if (const DataNode* t = desc.get("transform")) readTransform(*t, o, path);
}

void ObjectBuilder::readTransform(const DataNode& v, GameObject& o, const std::string& path) {
  if (v.isNull()) return;
  if (!v.isMap()) {
    error(v, path, "a transform is a map of position, rotation and scale, found " + v.describe());
    return;
  }
  // Works on a copy of the reader, so the place and class name set for the transform do not leak
  // into reader_.
  ValueReader r = reader_;
  r.objectPath = path;
  r.className = "transform";
  Transform& t = o.transform();
  for (auto& e : v.entries) {
    if (e.key == "position") {
      // Starts from the current value and calls the setter only after a successful read, so a bad
      // position leaves the old one in place. Rotation and scale work the same way.
      vec3 p = t.localPosition();
      if (r.readValue(*typeOf<vec3>(), &p, e.value, "position")) t.setLocalPosition(p);
    } else if (e.key == "rotation") {
      quat q = t.localRotation();
      if (r.readValue(*typeOf<quat>(), &q, e.value, "rotation")) t.setLocalRotation(q);
    } else if (e.key == "scale") {
      vec3 s = t.localScale();
      if (r.readValue(*typeOf<vec3>(), &s, e.value, "scale")) t.setLocalScale(s);
    } else {
      errors_.push_back({file_, e.line, e.column, path, "transform", e.key,
                         "unknown key (a transform has position, rotation and scale)"});
    }
  }
}

void ObjectBuilder::readComponents(const DataNode& list, GameObject& o, const std::string& path) {
  if (list.isNull()) return;
  if (!list.isList()) {
    error(list, path, "components are a list, found " + list.describe());
    return;
  }
  // A bad entry is skipped on its own; the entries after it are still read.
  for (const DataNode& c : list.items) {
    if (!c.isMap()) {
      error(c, path, "a component is a map with its class and fields, found " + c.describe());
      continue;
    }
    const DataNode* cls = c.get("class");
    if (!cls || !cls->isScalar() || cls->scalar.empty()) {
      error(cls ? *cls : c, path, "a component needs a class");
      continue;
    }
    const ComponentType* type = TypeRegistry::get().find(cls->scalar);
    if (!type) {
      error(*cls, path, "unknown class '" + cls->scalar + "'", cls->scalar);
      continue;
    }
    // A type can be registered without a create function. It is then known by name but cannot be
    // added from here.
    if (!type->create) {
      error(*cls, path, "class '" + cls->scalar + "' cannot be made from a file", cls->scalar);
      continue;
    }
    Component* comp = o.addComponent(*type);
    if (const DataNode* en = c.get("enabled")) {
      if (auto b = en->asBool()) comp->setEnabled(*b);
      else error(*en, path, "expected true or false, found " + en->describe(), type->name, "enabled");
    }
    readFields(c, *comp, path, {"class", "enabled"});
  }
}

void ObjectBuilder::readFields(const DataNode& desc, Component& c, const std::string& path,
                               std::initializer_list<const char*> reserved) {
  // The component's real type is used, not the class written in the file. An override may name a
  // base class and still set fields of the derived one, and messages show the real class.
  const ComponentType& type = *c.type();
  // reader_ is shared by all components, so the place and class are set again before each one's
  // values are read.
  reader_.objectPath = path;
  reader_.className = type.name;
  for (auto& e : desc.entries) {
    if (oneOf(e.key, reserved)) continue;
    const FieldDesc* f = type.field(e.key);
    if (!f) {
      errorAtKey(e, path, "unknown field", type.name);
      continue;
    }
    reader_.read(c, {{f, 0}}, *f->type, e.value);
  }
}

void ObjectBuilder::readChildren(const DataNode& list, GameObject& o, const std::string& path) {
  if (list.isNull()) return;
  if (!list.isList()) {
    error(list, path, "children are a list of objects, found " + list.describe());
    return;
  }
  // The result can be ignored because build() has already recorded why a child failed, and its
  // siblings are still built.
  for (const DataNode& child : list.items) build(child, &o.transform());
}

// Copies the template, then applies the file's changes in a fixed order: header, added components,
// overrides, children. Overrides can therefore match components added just before them, but cannot
// reach the children listed in the file.
GameObject* ObjectBuilder::buildInstance(const DataNode& desc, Transform* parent, const std::string& parentPath) {
  const DataNode* tmpl = desc.get("template");
  const DataNode* name = desc.get("name");
  // Names the copy in messages until it exists: the given name, else the template's name, else
  // "?".
  std::string label = name && name->isScalar() ? name->scalar : tmpl->isScalar() ? tmpl->scalar : "?";
  std::string path = join(parentPath, label);
  for (auto& e : desc.entries)
    if (!oneOf(e.key, {"template", "name", "tag", "layer", "active", "transform", "components", "overrides", "children"}))
      errorAtKey(e, path, "unknown key '" + e.key + "' in a template copy");
  if (!tmpl->isScalar() || tmpl->scalar.empty()) {
    error(*tmpl, path, "expected a template name, found " + tmpl->describe());
    return nullptr;
  }
  std::string err;
  GameObject* proto = detail::templateForInstance(tmpl->scalar, err);
  if (!proto) {
    error(*tmpl, path, err);
    return nullptr;
  }
  // Override paths begin with the template's own root name, so it is kept apart from the copy's
  // name, which the header may change.
  std::string authored = proto->name;
  GameObject* o = copyTree(*proto, scene_, parent);
  // Runs before readHeader(), so an `active` key in the file has the last word over the template's
  // value.
  o->setActive(proto->activeSelf());
  readHeader(desc, *o, path);
  // Built again from the name the copy really has, since readHeader() may have refused the one in
  // the file.
  path = join(parentPath, o->name);
  if (const DataNode* c = desc.get("components")) readComponents(*c, *o, path);
  if (const DataNode* ov = desc.get("overrides")) readOverrides(*ov, *o, authored, path);
  if (const DataNode* c = desc.get("children")) readChildren(*c, *o, path);
  return o;
}

// Each entry picks an object, then a component on it, then sets fields. Failing to find either one
// skips that entry only, while a bad field is reported and the other fields are still read.
void ObjectBuilder::readOverrides(const DataNode& list, GameObject& root, const std::string& authored,
                                  const std::string& path) {
  if (list.isNull()) return;
  if (!list.isList()) {
    error(list, path, "overrides are a list of {object, class, fields...}, found " + list.describe());
    return;
  }
  InstanceScope scope(authored, &root);
  for (const DataNode& ov : list.items) {
    if (!ov.isMap()) {
      error(ov, path, "an override is a map with object, class and fields, found " + ov.describe());
      continue;
    }
    // Without an `object` key the override applies to the root of the copy.
    GameObject* target = &root;
    std::string targetPath = path;
    if (const DataNode* obj = ov.get("object")) {
      std::string err;
      target = obj->isScalar() ? scope.find(obj->scalar, err) : nullptr;
      if (!target) {
        error(*obj, path, obj->isScalar() ? "dangling path in the template: " + err
                                          : "expected a path inside the template, found " + obj->describe());
        continue;
      }
      // Swaps the authored root name for the copy's real path in messages. With authored "Fish",
      // the path "Fish/Tail" is cut at 5 to "Tail", and a copy at "Pond/Nemo" gives
      // "Pond/Nemo/Tail". For "Fish" alone, 5 is past the end and substr would throw, hence the
      // min.
      std::string rel = obj->scalar.substr(std::min(obj->scalar.size(), authored.size() + 1));
      targetPath = obj->scalar == authored ? path : path + "/" + rel;
    }
    const DataNode* cls = ov.get("class");
    if (!cls || !cls->isScalar()) {
      error(cls ? *cls : ov, targetPath, "an override needs the class of the component it changes");
      continue;
    }
    const ComponentType* type = TypeRegistry::get().find(cls->scalar);
    if (!type) {
      error(*cls, targetPath, "unknown class '" + cls->scalar + "'", cls->scalar);
      continue;
    }
    long long index = 0;
    if (const DataNode* idx = ov.get("index")) {
      auto i = idx->asInt();
      if (!i || *i < 0) {
        error(*idx, targetPath, "expected a component index (0, 1, ...), found " + idx->describe(), cls->scalar);
        continue;
      }
      index = *i;
    }
    Component* comp = nullptr;
    // `index` goes down only on a component of the wanted class or one derived from it, because
    // the && stops earlier for the others. With index 1 and components A, B, A, the first A lowers
    // it to 0, B is passed over and the second A is taken.
    for (auto& c : target->components())
      if (c->type() && c->type()->isA(*type) && index-- == 0) {
        comp = c.get();
        break;
      }
    if (!comp) {
      error(*cls, targetPath, "the template's object has no " + cls->scalar + " to override", cls->scalar);
      continue;
    }
    if (const DataNode* en = ov.get("enabled")) {
      if (auto b = en->asBool()) comp->setEnabled(*b);
      else error(*en, targetPath, "expected true or false, found " + en->describe(), cls->scalar, "enabled");
    }
    // These keys choose or switch the component and were handled above, so they must not be looked
    // up as fields.
    readFields(ov, *comp, targetPath, {"object", "class", "index", "enabled"});
  }
}

// Each pending entry points into the parsed node tree, so that tree must still be alive when this
// is called.
void ObjectBuilder::resolve(const PathScope& scope) {
  // The list is taken out first, so a second call does not resolve the same references again. The
  // clear() is needed because a moved-from vector is not guaranteed to be in a known state.
  auto pending = std::move(deferred_);
  deferred_.clear();
  for (auto& d : pending) reader_.resolve(d, scope);
}

}  // namespace orca
