/*
 * Sorts a mesh's triangles into grid cells by their centres and writes them out cell by cell, so
 * that each cell in use becomes one contiguous index range with its own bounds. Sub-meshes are
 * handled in turn, each under a grid of its own. Only the index order changes; the indices still
 * refer to the source mesh's vertices.
 */
#include "engine/render/mesh_chunks.hpp"

#include <algorithm>
#include <limits>

namespace orca {

namespace {

// The two widest axes of the box, widest first.
void widestAxes(const Bounds& b, int& u, int& v) {
  int order[3] = {0, 1, 2};
  // Extents (50, 2, 80) give u = 2 and v = 0.
  std::sort(order, order + 3, [&](int a, int c) { return b.extents[a] > b.extents[c]; });
  u = order[0];
  v = order[1];
}

int cellOf(float x, float lo, float size) {
  if (size <= 0) return 0;
  // A point on the box's upper edge works out as 4, one past the last cell, and is clamped to 3.
  return std::clamp(static_cast<int>((x - lo) / size * MeshChunks::kGrid), 0, MeshChunks::kGrid - 1);
}

Bounds boundsOf(const Mesh& mesh, const uint32_t* idx, size_t count) {
  vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (size_t i = 0; i < count; ++i) {
    lo = glm::min(lo, mesh.positions()[idx[i]]);
    hi = glm::max(hi, mesh.positions()[idx[i]]);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace

MeshChunks MeshChunks::split(const Mesh& mesh) {
  MeshChunks out;
  out.version = mesh.version();
  // Validation has to come first, since the position lookups below do not check their indices.
  if (mesh.triangleCount() < kMinTriangles || !mesh.validate().empty()) return out;
  const std::vector<uint32_t>& in = mesh.indices();
  out.indices.reserve(in.size());
  std::vector<std::vector<uint32_t>> cells(kGrid * kGrid);
  for (uint32_t s = 0; s < mesh.subMeshes().size(); ++s) {
    const Mesh::SubMesh& sm = mesh.subMeshes()[s];
    if (sm.count == 0) continue;
    // The grid lies over this sub-mesh's own box.
    const Bounds b = boundsOf(mesh, &in[sm.first], sm.count);
    int u = 0, v = 2;
    widestAxes(b, u, v);
    const vec3 lo = b.min(), size = b.extents * 2.0f;
    for (auto& c : cells) c.clear();
    for (uint32_t t = sm.first; t + 2 < sm.first + sm.count; t += 3) {
      const vec3 centre = (mesh.positions()[in[t]] + mesh.positions()[in[t + 1]] + mesh.positions()[in[t + 2]]) / 3.0f;
      const int cell = cellOf(centre[u], lo[u], size[u]) * kGrid + cellOf(centre[v], lo[v], size[v]);
      cells[cell].insert(cells[cell].end(), {in[t], in[t + 1], in[t + 2]});
    }
    // Each sub-mesh keeps its own range: its pieces fill it in turn.
    for (const auto& c : cells) {
      if (c.empty()) continue;
      const auto first = static_cast<uint32_t>(out.indices.size());
      out.indices.insert(out.indices.end(), c.begin(), c.end());
      // Bounds come from the vertices, not the cell: a triangle may reach past the cell its centre
      // is in.
      out.chunks.push_back({s, first, static_cast<uint32_t>(c.size()), boundsOf(mesh, c.data(), c.size())});
    }
  }
  return out;
}

}  // namespace orca
