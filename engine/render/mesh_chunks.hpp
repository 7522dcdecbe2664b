// Large meshes cut into pieces that the frustum culls one by one: the triangles of each
// sub-mesh grouped by where they lie (a grid over the mesh's two widest axes), each group a
// contiguous range of a reordered index list, with its own bounds. A sea floor seen from
// inside it then sends only the pieces in view to be shaded.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/mesh.hpp"

namespace orca {

struct MeshChunk {
  uint32_t subMesh = 0;
  uint32_t first = 0;  // first index in MeshChunks::indices
  uint32_t count = 0;  // number of indices (a multiple of 3)
  Bounds bounds;       // of this piece's vertices, in the mesh's space
};

struct MeshChunks {
  // Below this many triangles a mesh is drawn whole: a piece's own draw would cost more than
  // the vertices culling it saves.
  static constexpr size_t kMinTriangles = 1024;
  static constexpr int kGrid = 4;  // pieces along each of the two widest axes

  std::vector<uint32_t> indices;  // the mesh's indices, each sub-mesh's triangles in its range, piece by piece
  std::vector<MeshChunk> chunks;  // by sub-mesh, then by range; empty for a mesh drawn whole
  uint64_t version = 0;           // the mesh version these were made from

  // The pieces of `mesh` (none when it is small or cannot be drawn).
  static MeshChunks split(const Mesh& mesh);
};

}  // namespace orca
