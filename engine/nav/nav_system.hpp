// The navigation backend: builds the active scene's mesh (fitted to its agents' sizes) from
// the registered geometry when the scene first needs one (an agent is enabled, or code asks for `mesh()`), and again,
// from the cache when it can, whenever the geometry or settings change; and steps the crowd
// of agents once a frame after the frame updates. A scene without agents builds nothing.
// Builds run on a worker thread. By default they are waited for at once, so every run is
// repeatable; window mode lets frames go on (`setWaitForBuilds(false)`) while the agents
// wait off the mesh until it is ready. Headless and windowed runs use it alike.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/system.hpp"
#include "engine/nav/navmesh.hpp"

namespace orca {

class NavMeshAgent;

class NavSystem : public System {
 public:
  NavSystem();
  ~NavSystem() override;
  // The one in the running engine; null when none was added.
  static NavSystem* current();

  void sceneActivated(Scene&) override;
  void beginFrame() override;
  void afterUpdate() override;

  // The current mesh, built now when it is out of date; null while the scene has nothing walkable.
  const NavMesh* mesh();
  // True once the mesh matches the registered geometry and settings.
  bool upToDate() const;
  // Builds now if the geometry or settings changed (waiting for a build under way).
  void refresh();
  // Whether a frame waits for a build under way (true) or goes on without the mesh.
  void setWaitForBuilds(bool wait) { waitForBuilds_ = wait; }
  bool building() const { return task_ != nullptr; }
  size_t agentsOnMesh() const;

  // What agents ask of it (internal).
  enum class PathState { None, Pending, Valid, Failed };
  struct AgentView {
    PathState path = PathState::None;
    vec3 position{0};  // on the mesh
    vec3 velocity{0};
  };
  static void add(NavMeshAgent* a);
  static void remove(NavMeshAgent* a);
  bool request(NavMeshAgent& a);
  void reset(NavMeshAgent& a);
  bool warp(NavMeshAgent& a, vec3 position);
  AgentView view(const NavMeshAgent& a) const;
  float remaining(const NavMeshAgent& a) const;
  std::vector<vec3> corners(const NavMeshAgent& a) const;
  uint64_t stepCount() const { return steps_; }

 private:
  struct Crowd;
  // Where every agent is: on the mesh when placed, else below its object.
  std::vector<std::pair<NavMeshAgent*, vec3>> positions() const;
  // A new crowd that takes every agent again, at `at` (or where they are).
  void rebuildCrowd(int capacity, float maxRadius, std::vector<std::pair<NavMeshAgent*, vec3>> at = {});
  bool place(NavMeshAgent& a, vec3 at);
  void unplace(NavMeshAgent& a);
  void prepare(NavMeshAgent& a);
  void finish(NavMeshAgent& a, float dt);
  // Starts a build when agents need one; takes in a finished (or, when waiting, any) build.
  void update();
  // Tells the builder the sizes of the agents present, which the mesh is fitted to.
  void fitToAgents();
  void growArea(vec3 at);
  bool covers(vec3 at) const;
  void install(std::shared_ptr<const NavMeshData> data, uint64_t generation);

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<Crowd> crowd_;
  std::unique_ptr<NavMeshBuildTask> task_;
  bool waitForBuilds_ = true;
  uint64_t builtGeneration_ = 0;
  uint64_t steps_ = 0;
  bool hasArea_ = false;
  vec2 areaMin_{0}, areaMax_{0};  // the agents' ground so far (x, z)
};

}  // namespace orca
