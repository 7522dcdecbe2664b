// Meshes: vertices (positions, normals, colours, uvs), triangles by index, sub-meshes (one per
// material), bounds. Front faces wind clockwise seen from outside (left-handed world).
// Mesh uvs put (0, 0) at the bottom-left of a texture's picture and (1, 1) at its top-right.
// The GPU copy is made on first draw and sent again only when the data changed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/gpu_slot.hpp"

namespace orca {

struct MeshChunks;

struct Bounds {
  vec3 center{0};
  vec3 extents{0};  // half the size
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  // The box around this one after a transform.
  Bounds transformed(const mat4& m) const;
};

class Mesh : public Asset {
 public:
  static constexpr const char* kKind = "mesh";
  const char* kind() const override { return kKind; }

  struct SubMesh {
    uint32_t first = 0;  // first index
    uint32_t count = 0;  // number of indices (a multiple of 3)
  };

  // Setting positions resizes the other channels on the next validate if they were empty.
  void setPositions(std::vector<vec3> p);
  void setNormals(std::vector<vec3> n);
  void setColors(std::vector<Color> c);
  void setUVs(std::vector<vec2> uv);
  // One sub-mesh of all the indices.
  void setIndices(std::vector<uint32_t> indices);
  // Several sub-meshes: indices of each in turn.
  void setSubMeshes(const std::vector<std::vector<uint32_t>>& parts);
  void clear();

  const std::vector<vec3>& positions() const { return positions_; }
  const std::vector<vec3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<vec2>& uvs() const { return uvs_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
  size_t vertexCount() const { return positions_.size(); }
  size_t triangleCount() const { return indices_.size() / 3; }

  // Smooth normals from the triangles (area-weighted).
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Empty when the mesh can be drawn; otherwise what is wrong (channel sizes, index range).
  std::string validate() const;

  uint64_t version() const { return version_; }
  GpuSlot& gpu() const { return gpu_; }
  // The pieces the renderer culls one by one and the index order it draws them in (none for a
  // small mesh); made again after a change.
  const MeshChunks& chunks() const;

 private:
  void changed() { ++version_; }
  std::vector<vec3> positions_;
  std::vector<vec3> normals_;
  std::vector<Color> colors_;
  std::vector<vec2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  uint64_t version_ = 1;
  mutable GpuSlot gpu_;
  mutable std::shared_ptr<const MeshChunks> chunks_;
};

// Builds meshes a vertex and a triangle at a time, for generated low-poly models.
class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  uint32_t vertex(vec3 position, vec3 normal = {0, 1, 0}, vec2 uv = {0, 0}, Color color = {});
  // A triangle of three vertex indices, clockwise seen from its front.
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // A quad of four indices in order around it, clockwise seen from its front.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A flat-shaded triangle from positions (its own three vertices, face normal).
  void flatTriangle(vec3 a, vec3 b, vec3 c, Color color = {});
  // Appends another mesh moved by `transform`, its vertex colours multiplied by `tint`.
  void append(const Mesh& mesh, const mat4& transform = mat4(1), Color tint = {});
  // Starts a new sub-mesh (drawn with the next material of its renderer).
  void nextSubMesh();
  size_t vertexCount() const { return positions_.size(); }

  // Makes the mesh; `smoothNormals` recalculates normals from the triangles.
  std::shared_ptr<Mesh> build(std::string name = "", bool smoothNormals = false) const;

 private:
  std::vector<vec3> positions_;
  std::vector<vec3> normals_;
  std::vector<vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> parts_{{}};
};

}  // namespace orca
