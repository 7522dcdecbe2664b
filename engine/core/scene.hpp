// A scene: the objects it owns and its ordered root objects.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orca {

class GameObject;
class Transform;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Creates an object in this scene, under `parent` (which must belong to this scene) or at
  // the top level. It becomes live (wakes, enables) at once when the scene is live.
  GameObject* create(std::string name, Transform* parent = nullptr);
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return owned_.size(); }
  // Visits every object, parents before children, in order.
  void forEach(const std::function<void(GameObject&)>& fn) const;
  // The object at a path of names from the top level ("Canvas/HUD/TimeText").
  GameObject* findPath(std::string_view path) const;

  bool live() const { return live_; }
  void setLive(bool l) { live_ = l; }

  // Engine internals.
  void addRoot(GameObject* o);
  void removeRoot(GameObject* o);
  std::unique_ptr<GameObject> take(GameObject* o);
  void adopt(std::unique_ptr<GameObject> o);
  bool owns(const GameObject* o) const { return owned_.count(const_cast<GameObject*>(o)) != 0; }

 private:
  std::string name_;
  bool live_ = false;
  std::vector<GameObject*> roots_;
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
};

// Builds a scene a piece at a time, so that loading never blocks the frame loop.
class SceneLoadJob {
 public:
  virtual ~SceneLoadJob() = default;
  // Builds more of the scene; returns the progress 0..1 (1 when complete), or a negative
  // value when the scene cannot be built (the job has logged why).
  virtual float advance(Scene& scene) = 0;
};

using SceneFactory = std::function<std::unique_ptr<SceneLoadJob>()>;

// A scene built by code in one step.
SceneFactory sceneFromCode(std::function<void(Scene&)> build);

}  // namespace orca
