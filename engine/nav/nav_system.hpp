// The navigation backend: builds the active scene's mesh from the registered geometry when
// the scene takes over (and again, from the cache when it can, whenever the geometry or
// settings change), and steps the crowd of agents once a frame after the frame updates.
// Headless and windowed runs use it alike.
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

  // The current mesh; null while the scene has nothing walkable.
  const NavMesh* mesh() const { return mesh_.get(); }
  // True once the mesh matches the registered geometry and settings.
  bool upToDate() const;
  // Builds now if the geometry or settings changed.
  void refresh();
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

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<Crowd> crowd_;
  uint64_t builtGeneration_ = 0;
  uint64_t steps_ = 0;
};

}  // namespace orca
