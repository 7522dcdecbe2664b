/*
 * Keeps a registry of named templates and builds each into a prototype object the first time it is
 * asked for. Adding a template just records its source; ready() triggers the build, and the
 * lookups, checks and copies go through it. Building one template can lead to building another, so
 * each entry carries a state that exposes a template containing itself. A second map leads from a
 * prototype's scene back to the template name and has to change together with the entries. The
 * result of a build, good or bad, stays until the entry is replaced or dropped.
 */
#include "engine/scene/templates.hpp"

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/data_cache.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/object_builder.hpp"
#include "engine/scene/template_store.hpp"

namespace orca {
namespace {

// Goes from Unbuilt to Building, then to Ready or Failed. A failed entry is not tried again;
// adding the name anew gives a fresh Unbuilt entry. root points into scene, so it is valid only as
// long as scene is.
struct Entry {
  std::string name;
  std::string file;
  std::optional<std::string> text;  // set for templates given as text
  enum State { Unbuilt, Building, Ready, Failed } state = Unbuilt;
  std::unique_ptr<Scene> scene;     // never live: holds the prototype
  GameObject* root = nullptr;
  LoadErrors errors;
  bool logged = false;
};

struct Store {
  std::map<std::string, Entry, std::less<>> entries;
  // Keyed by raw address, so an entry must be removed before its scene is destroyed; a later scene
  // could get the same address and be taken for a prototype.
  std::unordered_map<const Scene*, std::string> byScene;
};

// Never destroyed: prototypes must not outlive the liveness table at exit.
Store& store() {
  static Store* s = new Store;
  return *s;
}

// A template's one top-level object, under its authored name.
class TemplateScope : public PathScope {
 public:
  TemplateScope(std::string name, GameObject* root) : name_(std::move(name)), root_(root) {}
  std::vector<std::pair<std::string, GameObject*>> tops() const override { return {{name_, root_}}; }

 private:
  std::string name_;
  GameObject* root_;
};

void build(Entry& e) {
  e.state = Entry::Building;
  e.errors.clear();
  std::string text;
  if (e.text) text = *e.text;
  else if (!readFile(e.file, text)) e.errors.push_back({e.file, 0, 0, "", "", "", "cannot read the file"});
  if (e.errors.empty()) {
    e.scene = std::make_unique<Scene>("template " + e.name);
    // Entered before the build, so nameOf() already recognizes the prototype's objects while it
    // runs.
    store().byScene[e.scene.get()] = e.name;
    // root is written twice: through the pointer as soon as the object exists, so get() can hand
    // it out during the build, then by the return value, which is null if there were errors.
    e.root = detail::buildTemplate(text, e.file, *e.scene, e.errors, &e.root);
  }
  if (!e.errors.empty() || !e.root) {
    if (e.scene) store().byScene.erase(e.scene.get());
    e.scene.reset();
    e.root = nullptr;
    e.state = Entry::Failed;
    return;
  }
  e.state = Entry::Ready;
}

// Null means only that the name is unknown. The entry returned may have failed or still be
// building, so callers must look at its state or root.
Entry* ready(std::string_view name) {
  auto it = store().entries.find(name);
  if (it == store().entries.end()) return nullptr;
  Entry& e = it->second;
  if (e.state == Entry::Unbuilt) build(e);
  return &e;
}

void add(const std::string& name, Entry e) {
  auto& s = store();
  // Replacing an entry destroys its old scene and prototype, so pointers from an earlier get() no
  // longer hold afterwards.
  if (auto it = s.entries.find(name); it != s.entries.end() && it->second.scene) s.byScene.erase(it->second.scene.get());
  e.name = name;
  s.entries[name] = std::move(e);
}

}  // namespace

void Templates::addFolder(const std::string& dir) {
  for (const std::string& f : yamlFiles(dir)) addFile(stemOf(f), f);
}

void Templates::addFile(const std::string& name, const std::string& path) {
  Entry e;
  e.file = path;
  add(name, std::move(e));
}

void Templates::addText(const std::string& name, std::string text, std::string fileName) {
  Entry e;
  e.file = fileName.empty() ? "template " + name : std::move(fileName);
  e.text = std::move(text);
  add(name, std::move(e));
}

bool Templates::has(std::string_view name) { return store().entries.count(name) != 0; }

std::vector<std::string> Templates::names() {
  std::vector<std::string> out;
  for (auto& [n, e] : store().entries) out.push_back(n);
  return out;
}

GameObject* Templates::get(std::string_view name) {
  Entry* e = ready(name);
  if (!e) {
    log("Template '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  // The flag lives in the entry, so a replaced template that fails logs its errors again.
  if (e->state == Entry::Failed && !e->logged) {
    e->logged = true;
    for (auto& err : e->errors) log(err.str());
    log("Template '" + e->name + "' has errors and cannot be used");
  }
  return e->root;  // while it is being built, its root (for references to it)
}

bool Templates::check(std::string_view name, LoadErrors& errors) {
  Entry* e = ready(name);
  if (!e) {
    errors.push_back({"", 0, 0, "", "", "", "no template named '" + std::string(name) + "'"});
    return false;
  }
  // The stored errors are copied on each call, so checking a failed template twice into one list
  // adds them twice.
  errors.insert(errors.end(), e->errors.begin(), e->errors.end());
  return e->state == Entry::Ready;
}

GameObject* Templates::instantiate(std::string_view name, Transform* parent) {
  GameObject* proto = get(name);
  return proto ? Engine::get().instantiate(*proto, parent) : nullptr;
}

GameObject* Templates::instantiate(std::string_view name, vec3 position, quat rotation, Transform* parent) {
  GameObject* proto = get(name);
  return proto ? Engine::get().instantiate(*proto, position, rotation, parent) : nullptr;
}

// Looks up the scene, not the object, so children of a prototype give the name too, while a copy
// in the running scene gives an empty string.
std::string Templates::nameOf(const GameObject* o) {
  if (!o || !o->scene()) return {};
  auto it = store().byScene.find(o->scene());
  return it == store().byScene.end() ? std::string() : it->second;
}

void Templates::forgetFiles() {
  auto& s = store();
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    if (it->second.text) {
      ++it;
      continue;
    }
    if (it->second.scene) s.byScene.erase(it->second.scene.get());
    it = s.entries.erase(it);
  }
}

void Templates::clear() {
  store().byScene.clear();
  store().entries.clear();
}

namespace detail {

GameObject* templateForInstance(std::string_view name, std::string& error) {
  Entry* e = ready(name);
  if (!e) {
    error = "no template named '" + std::string(name) + "'";
    return nullptr;
  }
  // Unlike get(), a half-built root is refused here: if A holds a copy of B and B a copy of A,
  // building A builds B, which finds A still Building.
  if (e->state == Entry::Building) {
    error = "template '" + e->name + "' contains a copy of itself";
    return nullptr;
  }
  if (e->state == Entry::Failed) {
    error = "template '" + e->name + "' has errors" + (e->errors.empty() ? "" : "; the first: " + e->errors[0].str());
    return nullptr;
  }
  return e->root;
}

GameObject* buildTemplate(std::string_view text, const std::string& file, Scene& into, LoadErrors& errors,
                          GameObject** rootOut) {
  // The list may already hold errors from elsewhere, so success is judged by growth. References
  // are resolved even if building reported errors, which lets their problems show up in the same
  // pass.
  size_t before = errors.size();
  DataNode doc;
  std::string perr;
  if (!parseKeptData(text, doc, perr)) {
    errors.push_back(errorAt(file, perr));
    return nullptr;
  }
  if (!doc.isMap()) {
    errors.push_back({file, doc.line, doc.column, "", "", "",
                      "a template file holds one object (a map with name, components, children), found " +
                          doc.describe()});
    return nullptr;
  }
  ObjectBuilder b(file, into, errors);
  GameObject* root = b.build(doc, nullptr);
  if (!root) return nullptr;
  if (rootOut) *rootOut = root;  // references to the template resolve to it from here on
  const DataNode* n = doc.get("name");
  b.resolve(TemplateScope(n && n->isScalar() ? n->scalar : root->name, root));
  return errors.size() == before ? root : nullptr;
}

}  // namespace detail
}  // namespace orca
