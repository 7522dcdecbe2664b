/*
 * Checks mesh data before use and returns the first problem found as text, or an empty string when
 * there is none.
 */
#include "engine/physics/triangle_mesh.hpp"

#include <cmath>

namespace orca {

std::string TriangleMesh::validate() const {
  if (indices.empty()) return "it has no triangles";
  if (indices.size() % 3 != 0) return "its index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  for (size_t i = 0; i < positions.size(); ++i) {
    const vec3& p = positions[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return "position " + std::to_string(i) + " is not a finite number";
  }
  // With 4 positions the valid indices are 0 to 3; an index of 4 would read past the end.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= positions.size())
      return "index " + std::to_string(i) + " refers to vertex " + std::to_string(indices[i]) + " of " +
             std::to_string(positions.size());
  return {};
}

}  // namespace orca
