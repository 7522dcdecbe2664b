// A built navigation mesh and the queries game code may ask of it: the nearest point on
// it, and the corners of a path between two points.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/navmesh_builder.hpp"

namespace orca {

namespace nav {
struct MeshImpl;
}

class NavMesh {
 public:
  // Null when the data does not make a mesh (it came from NavMeshBuilder::build, so only
  // when memory runs out).
  static std::unique_ptr<NavMesh> create(std::shared_ptr<const NavMeshData> data);
  ~NavMesh();

  const NavMeshData& data() const { return *data_; }
  // The nearest point of the mesh within `maxDistance` (horizontally and vertically).
  std::optional<vec3> samplePosition(vec3 point, float maxDistance) const;
  // The corners of the shortest path, `from` first and the reachable end last; empty when
  // either end is off the mesh. A partial path (goal unreachable) ends nearest the goal.
  std::vector<vec3> calculatePath(vec3 from, vec3 to) const;
  static float pathLength(const std::vector<vec3>& corners);

  nav::MeshImpl& impl() const { return *impl_; }

 private:
  NavMesh() = default;
  std::shared_ptr<const NavMeshData> data_;
  std::unique_ptr<nav::MeshImpl> impl_;
};

}  // namespace orca
