// Triangle data for mesh colliders: positions and three indices per triangle. Anything that
// has triangles (a render mesh, generated level geometry) can fill one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

struct TriangleMesh {
  std::vector<vec3> positions;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  // Empty when the data can be used; otherwise what is wrong with it.
  std::string validate() const;
};

}  // namespace orca
