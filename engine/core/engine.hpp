// The engine: scenes, objects, the frame loop, time, the scheduler and the backends.
// One engine exists at a time; `Engine::get()` reaches it.
#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/system.hpp"
#include "engine/core/time.hpp"

namespace orca {

// A background scene load. `progress` runs 0..1; `done` once the scene has taken over
// (or failed, with `failed` set).
struct AsyncLoad {
  std::string scene;
  float progress = 0.0f;
  bool done = false;
  bool failed = false;
  bool allowSceneActivation = true;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& get();
  static bool exists();

  Time time;
  Screen screen;

  // Scenes.
  void registerScene(const std::string& name, SceneFactory factory);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Loads a scene at the end of this frame.
  void loadScene(const std::string& name);
  // Loads a scene a piece per frame; it takes over at the end of the frame it completes in.
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  // Loads and activates a scene right now (start-up and tests). False when it cannot load.
  bool loadSceneNow(const std::string& name);
  // Makes an already built scene the active one (tests).
  void activateScene(std::unique_ptr<Scene> scene);

  // Objects.
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, vec3 position, quat rotation, Transform* parent = nullptr);
  void destroy(GameObject* o, float delay = 0.0f);
  void destroy(Component* c, float delay = 0.0f);
  void dontDestroyOnLoad(GameObject* o);
  // Active objects only, as scene code expects; the active scene first, then survivors.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
      if (!found && (includeInactive || o.activeInHierarchy())) found = o.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](GameObject& o) {
      if (includeInactive || o.activeInHierarchy())
        for (T* c : o.getComponents<T>()) out.push_back(c);
    });
    return out;
  }
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  // The frame loop.
  void step(float realDelta);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  Scheduler& scheduler() { return scheduler_; }

  // Backends.
  // Found by a small number each system class gets on first use: an index, not a search,
  // since components ask for their backend every frame.
  template <class T>
  T* system() const {
    const size_t slot = systemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
  }
  template <class T>
  T* addSystem(std::unique_ptr<T> s) {
    T* raw = s.get();
    const size_t slot = systemSlot<T>();
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = raw;
    systems_.push_back(std::move(s));
    return raw;
  }
  // Runs every immediate-mode GUI callback (called by the UI backend at its point in render).
  void dispatchGui();

  // Runs a component callback; a fault in it is logged and ends that callback only.
  template <class Fn>
  void call(Component* c, const char* what, Fn&& fn) {
    try {
      fn();
    } catch (...) {
      reportException(c, what, std::current_exception());
    }
  }
  void reportException(Component* c, const char* what, std::exception_ptr e);

  // Engine internals used by components.
  void listAdd(Component* c);
  void listRemove(Component* c);
  void scheduleStart(Component* c) { pendingStart_.emplace_back(c); }

 private:
  enum List { kUpdate, kFixed, kLate, kGui, kListCount };
  void runStarts();
  void endOfFrame();
  void destroyNow(GameObject* o);
  void destroyNow(Component* c);
  void unloadScene(Scene& s);
  void makeLive(Scene& s);
  void advanceAsync();
  GameObject* copy(const GameObject& original, Transform* parent);

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::map<std::string, SceneFactory, std::less<>> factories_;
  std::optional<std::string> pendingScene_;
  struct Pending {
    std::shared_ptr<AsyncLoad> op;
    std::unique_ptr<SceneLoadJob> job;
    std::unique_ptr<Scene> scene;
  };
  std::vector<Pending> async_;

  std::vector<Component*> lists_[kListCount];
  size_t tombstones_[kListCount] = {};
  std::vector<Ref<Component>> pendingStart_;
  bool guiDispatched_ = false;
  // Weak, so that a removal queued in a scene unloaded before the end of the frame is skipped.
  std::vector<Ref<GameObject>> removals_;
  std::vector<Ref<Component>> componentRemovals_;

  Scheduler scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systemsBySlot_;  // by systemSlot<T>()
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;

  static size_t nextSystemSlot();
  template <class T>
  static size_t systemSlot() {
    static const size_t slot = nextSystemSlot();
    return slot;
  }
};

inline Engine& engine() { return Engine::get(); }

}  // namespace orca
