// Internal: turns world-space triangles into Detour tiles with Recast.
#pragma once
#include <string>
#include <vector>

#include "engine/nav/navmesh_builder.hpp"

namespace orca::nav {

struct Geometry {
  std::vector<float> vertices;        // x, y, z per vertex
  std::vector<int> triangles;         // three vertex indices per triangle
  std::vector<unsigned char> areas;   // NavArea per triangle
};

// The mesh as square tiles over the walkable part of the geometry (its bounds grown by an
// agent's clearance), each tile built on its own. False, with `error` saying why, when nothing
// can be built (no walkable surface, too many tiles).
bool buildTiles(const Geometry& g, const NavMeshSettings& s, NavMeshData& out, std::string& error);

}  // namespace orca::nav
