// Large meshes cut into pieces for culling: small ones stay whole; every triangle of a large
// one lands in exactly one piece inside its own sub-mesh's range, and each piece's bounds hold
// its triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/render/mesh_chunks.hpp"
#include "engine/render/mesh_generators.hpp"

using namespace orca;

namespace {

using Triangle = std::array<uint32_t, 3>;

std::vector<Triangle> triangles(const std::vector<uint32_t>& idx, uint32_t first, uint32_t count) {
  std::vector<Triangle> out;
  for (uint32_t i = first; i < first + count; i += 3) out.push_back({idx[i], idx[i + 1], idx[i + 2]});
  std::sort(out.begin(), out.end());
  return out;
}

bool contains(const Bounds& b, vec3 p) {
  const vec3 d = glm::abs(p - b.center) - b.extents;
  return d.x <= 1e-4f && d.y <= 1e-4f && d.z <= 1e-4f;
}

// Two sub-meshes: a large plane (2 * 32 * 32 triangles) and a second copy moved aside.
std::shared_ptr<Mesh> twoPartFloor() {
  auto plane = meshes::plane(40.0f, 32);
  MeshBuilder b;
  b.append(*plane);
  b.nextSubMesh();
  b.append(*plane, glm::translate(mat4(1), vec3(50, 0, 0)));
  return b.build("floor");
}

}  // namespace

TEST(MeshChunks, SmallMeshesStayWhole) {
  auto cube = meshes::cube(1.0f);
  EXPECT_TRUE(cube->chunks().chunks.empty());
  auto plane = meshes::plane(10.0f, 22);  // 968 triangles: under the threshold
  ASSERT_LT(plane->triangleCount(), MeshChunks::kMinTriangles);
  EXPECT_TRUE(plane->chunks().chunks.empty());
}

TEST(MeshChunks, EveryTriangleLandsInOnePieceOfItsOwnSubMesh) {
  auto mesh = twoPartFloor();
  const MeshChunks& c = mesh->chunks();
  ASSERT_FALSE(c.chunks.empty());
  ASSERT_EQ(c.indices.size(), mesh->indices().size());
  EXPECT_EQ(c.chunks.size(), 2u * MeshChunks::kGrid * MeshChunks::kGrid);  // an even grid fills every cell
  for (uint32_t s = 0; s < mesh->subMeshes().size(); ++s) {
    SCOPED_TRACE(s);
    const Mesh::SubMesh& sm = mesh->subMeshes()[s];
    std::vector<Triangle> pieces;
    for (const MeshChunk& ch : c.chunks) {
      if (ch.subMesh != s) continue;
      EXPECT_GE(ch.first, sm.first);
      EXPECT_LE(ch.first + ch.count, sm.first + sm.count);
      EXPECT_EQ(ch.count % 3, 0u);
      for (uint32_t i = ch.first; i < ch.first + ch.count; ++i)
        EXPECT_TRUE(contains(ch.bounds, mesh->positions()[c.indices[i]]));
      // A piece is a part of the plane, not all of it.
      EXPECT_LT(ch.bounds.extents.x, mesh->bounds().extents.x / 2);
      auto t = triangles(c.indices, ch.first, ch.count);
      pieces.insert(pieces.end(), t.begin(), t.end());
    }
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, triangles(mesh->indices(), sm.first, sm.count));
  }
}

TEST(MeshChunks, AChangedMeshIsCutAgain) {
  auto mesh = meshes::plane(40.0f, 32);
  const size_t before = mesh->chunks().chunks.size();
  ASSERT_GT(before, 0u);
  mesh->setIndices(std::vector<uint32_t>(mesh->indices().begin(), mesh->indices().begin() + 30));
  EXPECT_TRUE(mesh->chunks().chunks.empty());
}
