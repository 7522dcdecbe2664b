/*
 * Owns the scenes, the systems and the component lists, and runs the frame over them. step() sets
 * the clocks, then runs starts, fixed steps, updates, the scheduler, late updates and rendering;
 * endOfFrame() carries out what was put off meanwhile. destroy() and loadScene() only record a
 * request, so objects and scenes are not freed under a running loop. A component leaving a
 * callback list leaves a null entry there until endOfFrame() compacts the list. Immediate and
 * gradual scene loads both finish in activateScene, which ends the old scene before the new one
 * goes live.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/copy.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"

namespace orca {
namespace {
Engine* g_engine = nullptr;

}  // namespace

// Engines nest: get() returns the newest, and the destructor puts the previous one back, so they
// must end in reverse order of creation.
Engine::Engine() : previous_(g_engine) {
  g_engine = this;
  active_ = std::make_unique<Scene>("");
  // Live from the start, so objects created before any scene is loaded can wake.
  active_->setLive(true);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  persistent_->setLive(true);
}

Engine::~Engine() {
  // Scenes end with their callbacks, while backends still exist.
  unloadScene(*active_);
  unloadScene(*persistent_);
  for (auto& p : async_) p.scene.reset();
  active_.reset();
  persistent_.reset();
  systemsBySlot_.clear();
  while (!systems_.empty()) systems_.pop_back();  // last added goes first
  g_engine = previous_;
}

size_t Engine::nextSystemSlot() {
  // One counter for the whole program rather than one per engine, so engines share the numbering.
  static std::atomic<size_t> next{0};
  return next++;
}

Engine& Engine::get() {
  assert(g_engine && "no engine");
  return *g_engine;
}
bool Engine::exists() { return g_engine != nullptr; }

// ---- scenes ---------------------------------------------------------------------------

void Engine::registerScene(const std::string& name, SceneFactory f) { factories_[name] = std::move(f); }

bool Engine::hasScene(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, f] : factories_) out.push_back(n);
  return out;
}

// A second request before the frame ends replaces the first.
void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = name;
  auto it = factories_.find(name);
  // An unknown name and a factory that returns no job are treated alike.
  std::unique_ptr<SceneLoadJob> job = it == factories_.end() ? nullptr : it->second();
  if (!job) {
    log("Scene '" + name + "' couldn't be loaded: it is not a scene of this build");
    op->failed = op->done = true;
    return op;
  }
  async_.push_back({op, std::move(job), std::make_unique<Scene>(name)});
  return op;
}

bool Engine::loadSceneNow(const std::string& name) {
  auto it = factories_.find(name);
  std::unique_ptr<SceneLoadJob> job = it == factories_.end() ? nullptr : it->second();
  if (!job) {
    log("Scene '" + name + "' couldn't be loaded: it is not a scene of this build");
    return false;
  }
  auto scene = std::make_unique<Scene>(name);
  float p = 0;
  // Runs the whole job within this call: a negative result means an error, 1 or more means
  // complete. On an error the current scene is left untouched.
  do p = job->advance(*scene);
  while (p >= 0 && p < 1);
  if (p < 0) {
    log("Scene '" + name + "' was not loaded: it has errors");
    return false;
  }
  activateScene(std::move(scene));
  return true;
}

void Engine::activateScene(std::unique_ptr<Scene> scene) {
  unloadScene(*active_);
  // Removals asked for while the old scene ended (a list closing as it goes, say) would
  // outlive their objects, which go with the scene now.
  Scene* old = active_.get();
  std::erase_if(removals_, [old](const auto& o) { return !o || old->owns(o.get()); });
  std::erase_if(componentRemovals_, [old](const auto& c) { return !c || old->owns(&c->gameObject()); });
  active_ = std::move(scene);
  makeLive(*active_);
  for (auto& s : systems_) s->sceneActivated(*active_);
}

void Engine::unloadScene(Scene& s) {
  s.forEach([](GameObject& o) {
    // Goes by index and reads the size again each time, because a callback may add components to
    // the object.
    for (size_t i = 0; i < o.components().size(); ++i) o.components()[i]->runDestroy();
  });
  // Comes after the callbacks, so they still see their scene as live.
  s.setLive(false);
}

void Engine::makeLive(Scene& s) {
  // Must come first: refreshActive wakes nothing while the scene is not live.
  s.setLive(true);
  s.forEach([](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.components().size(); ++i) o.components()[i]->refreshActive();
  });
}

void Engine::advanceAsync() {
  // The index moves on only when the entry stays; after an erase the next entry has slid into
  // place i.
  for (size_t i = 0; i < async_.size();) {
    Pending& p = async_[i];
    float progress = p.job->advance(*p.scene);
    if (progress < 0) {
      log("Scene '" + p.op->scene + "' was not loaded: it has errors");
      p.op->failed = p.op->done = true;
      async_.erase(async_.begin() + static_cast<long>(i));
      continue;
    }
    p.op->progress = std::min(progress, 1.0f);
    // A complete load that may not activate yet stays in the list, and its job is advanced again
    // next frame.
    if (progress >= 1.0f && p.op->allowSceneActivation) {
      // The operation and scene are moved out before the erase, which ends `p`. The erase in turn
      // comes before activation, whose callbacks may call loadSceneAsync and grow the list.
      auto op = p.op;
      auto scene = std::move(p.scene);
      async_.erase(async_.begin() + static_cast<long>(i));
      activateScene(std::move(scene));
      // Set after activation, so whoever sees `done` finds the new scene already live.
      op->done = true;
      continue;
    }
    ++i;
  }
}

// ---- objects --------------------------------------------------------------------------

GameObject* Engine::createObject(std::string name, Transform* parent) {
  Scene* s = parent && parent->gameObject().scene() ? parent->gameObject().scene() : active_.get();
  return s->create(std::move(name), parent);
}

GameObject* Engine::copy(const GameObject& original, Transform* parent) {
  Scene& into = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : *active_;
  return copyTree(original, into, parent);
}

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
  GameObject* root = copy(original, parent);
  // The copy took over the local position, which loses the original's parent. With an original at
  // local x = 2 under an unrotated, unscaled parent at x = 10, the copy would sit at 2; this puts
  // it at 12. Under a given parent the local values are kept instead.
  if (!parent) root->transform().setPositionAndRotation(original.transform().position(), original.transform().rotation());
  root->setActive(original.activeSelf());
  return root;
}

GameObject* Engine::instantiate(const GameObject& original, vec3 position, quat rotation, Transform* parent) {
  GameObject* root = copy(original, parent);
  root->transform().setPositionAndRotation(position, rotation);
  // Activated last, so awake() and onEnable() see the final position.
  root->setActive(original.activeSelf());
  return root;
}

void Engine::destroy(GameObject* o, float delay) {
  if (!o) return;
  if (delay > 0) {
    // Held as a Ref because the object may be gone before the delay ends; the call then does
    // nothing.
    Ref<GameObject> r(o);
    scheduler_.after(delay, [this, r] {
      if (GameObject* g = r.get()) destroy(g);
    });
    return;
  }
  // The mark keeps an object from being queued twice.
  if (o->removalPending()) return;
  o->markRemoval();
  removals_.push_back(o);
}

void Engine::destroy(Component* c, float delay) {
  if (!c) return;
  if (delay > 0) {
    Ref<Component> r(c);
    scheduler_.after(delay, [this, r] {
      if (Component* x = r.get()) destroy(x);
    });
    return;
  }
  if (c->removalPending()) return;
  c->markRemoval();
  componentRemovals_.push_back(c);
}

void Engine::dontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  // Moves the whole tree that `o` belongs to, not just `o` and its children.
  o->transform().root()->gameObject().moveToScene(persistent_.get());
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
  active_->forEach(fn);
  persistent_->forEach(fn);
}

GameObject* Engine::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    // front() is valid because the name contains a '/'. "/A/B" is looked up as "A/B", in the
    // active scene first.
    std::string_view p = name.front() == '/' ? name.substr(1) : name;
    for (Scene* s : {active_.get(), persistent_.get()})
      if (GameObject* o = s->findPath(p); o && o->activeInHierarchy()) return o;
    return nullptr;
  }
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    // The walk can't be cut short, so `found` keeps the first match; the active scene's objects
    // come before the persistent ones.
    if (!found && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.tag == tag && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachObject([&](GameObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

void Engine::destroyNow(GameObject* o) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    subtree.push_back(&g);
    for (Transform* c : g.transform().children()) collect(c->gameObject());
  };
  collect(*o);
  // Callbacks run for the whole subtree before any of it is freed, so an onDestroy can still reach
  // its parent and children.
  for (GameObject* g : subtree)
    for (size_t i = 0; i < g->components().size(); ++i) g->components()[i]->runDestroy();
  o->transform().detach();
  Scene* s = o->scene();
  std::vector<std::unique_ptr<GameObject>> doomed;
  // Every object is taken out of the scene before the first is freed.
  for (GameObject* g : subtree)
    if (s)
      if (auto p = s->take(g)) doomed.push_back(std::move(p));
  doomed.clear();
}

void Engine::destroyNow(Component* c) {
  c->runDestroy();
  c->gameObject().detachComponent(c);
}

// ---- component lists ------------------------------------------------------------------

void Engine::listAdd(Component* c) {
  // Bit l of the mask selects list l: kOnLateUpdate is 4, or 1 << 2, so it selects list 2.
  uint8_t m = c->callbackMask();
  for (int l = 0; l < kListCount; ++l)
    if (m & (1 << l)) {
      c->listIndex[l] = static_cast<int>(lists_[l].size());
      lists_[l].push_back(c);
    }
}

void Engine::listRemove(Component* c) {
  for (int l = 0; l < kListCount; ++l)
    if (c->listIndex[l] >= 0) {
      // Nulled, not erased: a loop may be walking this list, and the other components' stored
      // indexes must stay right.
      lists_[l][static_cast<size_t>(c->listIndex[l])] = nullptr;
      c->listIndex[l] = -1;
      ++tombstones_[l];
    }
}

void Engine::runStarts() {
  // The size is read afresh each time, so components enabled by a start() are started in this same
  // pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    // Skips entries that are gone, already started or switched off since. A component switched off
    // here is queued again by refreshActive when next enabled.
    if (!c || c->started() || !c->isActiveAndEnabled()) continue;
    c->markStarted();
    call(c, "start", [c] { c->start(); });
  }
  pendingStart_.clear();
}

void Engine::dispatchGui() {
  // Tells step() that a system has already run the GUI callbacks while rendering.
  guiDispatched_ = true;
  auto& list = lists_[kGui];
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c && c->started()) call(c, "onGUI", [c] { c->onGUI(); });
  }
}

void Engine::reportException(Component* c, const char* what, std::exception_ptr e) {
  std::string cls = c ? c->className() : "?";
  std::string obj = c ? c->gameObject().path() : "?";
  try {
    std::rethrow_exception(e);
  } catch (const MissingReference& m) {
    std::string field = "a reference";
    // The exception carries the address of the empty reference, which is matched against the
    // component's field addresses to find its name. One that is not itself a field keeps the
    // general wording.
    if (c && c->type())
      for (auto& f : c->type()->fields)
        if (f.address(c) == m.ref) field = f.name;
    log("Missing reference: " + cls + "." + field + " on object '" + obj + "' is not set or was removed (in " +
        what + ")");
  } catch (const std::exception& x) {
    log("Error in " + cls + " (" + what + ") on object '" + obj + "': " + x.what());
  } catch (...) {
    log("Error in " + cls + " (" + what + ") on object '" + obj + "'");
  }
}

// ---- the frame ------------------------------------------------------------------------

template <class Fn>
static inline void runList(Engine& e, std::vector<Component*>& list, const char* what, Fn fn) {
  // The count is fixed at the start, so components added during the pass wait for the next one.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c && c->started()) {
      // Caught per component, so one failure does not keep the rest from running.
      try {
        fn(c);
      } catch (...) {
        e.reportException(c, what, std::current_exception());
      }
    }
  }
}

void Engine::step(float realDelta) {
  time.unscaledDeltaTime = realDelta;
  time.realtimeSinceStartup += realDelta;
  // Capped before scaling. With a maximum of 0.1 and a time scale of 0.5, a real frame of 0.4 s
  // advances game time by 0.05 s, while real time still advances by 0.4 s.
  float dt = std::min(realDelta, time.maximumDeltaTime) * time.timeScale;
  time.deltaTime = dt;
  time.time += dt;
  ++time.frameCount;
  scheduler_.setClocks(time.time, time.realtimeSinceStartup);

  for (auto& s : systems_) s->beginFrame();
  runStarts();

  if (time.timeScale > 0) {
    fixedAccumulator_ += dt;
    const float fixed = time.fixedDeltaTime;
    // Whole steps are taken and the rest is carried over: with a step of 0.02, a dt of 0.05 runs
    // two steps and leaves 0.01. The small margin keeps rounding from putting off a step that is
    // due.
    while (fixedAccumulator_ + 1e-7 >= fixed) {
      fixedAccumulator_ -= fixed;
      time.inFixedStep = true;
      // Code in a fixed step reads the step's length as deltaTime; the frame's own value is put
      // back afterwards.
      time.deltaTime = fixed;
      orca::runList(*this, lists_[kFixed], "fixedUpdate", [](Component* c) { c->fixedUpdate(); });
      for (auto& s : systems_) s->physicsStep(fixed);
      time.inFixedStep = false;
      time.deltaTime = dt;
      ++time.fixedStepCount;
    }
  } else {
    // No fixed step runs while time is stopped, yet the count still rises once a frame.
    ++time.fixedStepCount;
  }

  orca::runList(*this, lists_[kUpdate], "update", [](Component* c) { c->update(); });
  for (auto& s : systems_) s->afterUpdate();
  // Sequences resume after every update and before lateUpdate, which therefore sees what they
  // changed.
  scheduler_.run(time.time, time.realtimeSinceStartup);
  orca::runList(*this, lists_[kLate], "lateUpdate", [](Component* c) { c->lateUpdate(); });

  guiDispatched_ = false;
  for (auto& s : systems_) s->render();
  if (!guiDispatched_) dispatchGui();

  endOfFrame();
}

void Engine::endOfFrame() {
  // Removals: objects, then components. Entries whose target is already gone are skipped.
  while (!removals_.empty() || !componentRemovals_.empty()) {
    // Taken into a local list because destroy callbacks may ask for further removals; the outer
    // loop goes round until none are left.
    auto objs = std::move(removals_);
    removals_.clear();
    for (auto& r : objs)
      if (GameObject* o = r.get()) destroyNow(o);
    auto comps = std::move(componentRemovals_);
    componentRemovals_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyNow(c);
  }
  for (int l = 0; l < kListCount; ++l) {
    if (tombstones_[l] == 0) continue;
    auto& v = lists_[l];
    std::erase(v, nullptr);
    // Erasing shifts entries, so indexes are written anew: [A, null, B] becomes [A, B] and B's
    // index goes from 2 to 1.
    for (size_t i = 0; i < v.size(); ++i) v[i]->listIndex[l] = static_cast<int>(i);
    tombstones_[l] = 0;
  }

  advanceAsync();
  if (pendingScene_) {
    // Copied and cleared before loading, so a loadScene call from the new scene's awake() is kept
    // for the next frame.
    std::string name = *pendingScene_;
    pendingScene_.reset();
    loadSceneNow(name);
  }
  for (auto& s : systems_) s->endFrame();
}

}  // namespace orca
