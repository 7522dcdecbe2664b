// Internal: camera-facing geometry of lines and particles, built on the CPU each frame in the
// vertex layout every mesh shader reads.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

class LineRenderer;
class ParticleSystem;

struct MeshVertex {
  vec3 position;
  vec3 normal;
  Color color;
  vec2 uv;
};
static_assert(sizeof(MeshVertex) == 48);

struct DynamicGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// A strip two vertices wide along the line, turned to face `cameraPos`; u runs 0..1 along
// its length. Fewer than two positions give nothing.
void buildLine(const LineRenderer& line, vec3 cameraPos, DynamicGeometry& out);
// One quad per particle facing the camera (its right and up axes), furthest first.
void buildParticles(const ParticleSystem& ps, vec3 cameraPos, vec3 cameraRight, vec3 cameraUp, DynamicGeometry& out);

}  // namespace orca
