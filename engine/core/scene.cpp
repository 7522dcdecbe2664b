/*
 * Owns a scene's objects in a map keyed by address, while the tree is plain pointers: top-level
 * objects in roots_, the others in their parent's child list. take gives up both ownership and any
 * root entry, but adopt restores ownership alone, so the caller must link the object into the tree
 * itself.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace orca {

Scene::~Scene() {
  // Objects are deleted without callbacks here; the engine sends them before.
  for (auto* r : std::vector<GameObject*>(roots_)) r->transform().children_.clear();
  roots_.clear();
  for (auto& [p, o] : owned_) {
    // The map destroys its objects in no set order, so links are cut first and none can lead to an
    // object already deleted.
    o->transform().children_.clear();
    o->transform().parent_ = nullptr;
    o->setScene(nullptr);
  }
  owned_.clear();
}

GameObject* Scene::create(std::string name, Transform* parent) {
  auto o = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = o.get();
  raw->setScene(this);
  owned_[raw] = std::move(o);
  if (parent) {
    raw->transform().parent_ = parent;
    parent->children_.push_back(&raw->transform());
  } else {
    roots_.push_back(raw);
  }
  // Comes last, once owner, scene and parent are set; false says the object was not active before.
  raw->hierarchyActivityChanged(false);
  return raw;
}

void Scene::forEach(const std::function<void(GameObject&)>& fn) const {
  // Depth first, parents before children; an object's children are taken as they are once `fn`
  // has seen it.
  std::vector<GameObject*> next(roots_.rbegin(), roots_.rend());
  // The vector is a stack filled in reverse: roots A and B go in as B, A, so A and its descendants
  // are visited before B.
  while (!next.empty()) {
    GameObject& o = *next.back();
    next.pop_back();
    fn(o);
    const auto& children = o.transform().children();
    for (auto c = children.rbegin(); c != children.rend(); ++c) next.push_back(&(*c)->gameObject());
  }
}

GameObject* Scene::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name != head) continue;
    if (slash == std::string_view::npos) return r;
    // If the rest of the path fails here, the loop tries later roots of the same name.
    if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void Scene::addRoot(GameObject* o) {
  if (std::find(roots_.begin(), roots_.end(), o) == roots_.end()) roots_.push_back(o);
}

void Scene::removeRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

std::unique_ptr<GameObject> Scene::take(GameObject* o) {
  auto it = owned_.find(o);
  if (it == owned_.end()) return nullptr;
  auto p = std::move(it->second);
  owned_.erase(it);
  removeRoot(o);
  return p;
}

void Scene::adopt(std::unique_ptr<GameObject> o) {
  o->setScene(this);
  owned_[o.get()] = std::move(o);
}

namespace {
class CodeJob : public SceneLoadJob {
 public:
  explicit CodeJob(std::function<void(Scene&)> b) : build_(std::move(b)) {}
  float advance(Scene& s) override {
    build_(s);
    return 1.0f;
  }

 private:
  std::function<void(Scene&)> build_;
};
}  // namespace

SceneFactory sceneFromCode(std::function<void(Scene&)> build) {
  // Each job gets its own copy of build, so one factory can make several jobs.
  return [build] { return std::make_unique<CodeJob>(build); };
}

}  // namespace orca
