// Internal: the Detour objects behind a NavMesh, for the crowd and the agents.
#pragma once
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <vector>

#include "engine/core/math.hpp"

namespace orca::nav {

struct MeshImpl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  ~MeshImpl();
  // The nearest polygon within `half` extents; 0 when none.
  dtPolyRef nearest(vec3 p, vec3 half, vec3* onMesh) const;
  // Corners of the straight path along `path` from `from` to `to`.
  std::vector<vec3> corners(const float* from, const float* to, const dtPolyRef* path, int count) const;
};

inline vec3 toVec(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace orca::nav
