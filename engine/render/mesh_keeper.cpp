// Generated meshes kept in the cache folder, so a later run reads their vertices back instead of
// building them again (a sea floor of many thousand vertices is most of its level's mesh work).
#include "engine/render/mesh_keeper.hpp"

#include <typeinfo>

#include "engine/core/disk_cache.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"

namespace orca {

namespace {

constexpr size_t kMaxVertices = 16u << 20;
constexpr size_t kMaxIndices = 64u << 20;
constexpr size_t kMaxParts = 1024;

std::vector<uint8_t> save(const Asset& a) {
  if (typeid(a) != typeid(Mesh)) return {};
  const auto& m = static_cast<const Mesh&>(a);
  if (!m.validate().empty()) return {};
  DiskCache::Writer w;
  w.array(std::span<const vec3>(m.positions())), w.array(std::span<const vec3>(m.normals()));
  w.array(std::span<const Color>(m.colors())), w.array(std::span<const vec2>(m.uvs()));
  w.array(std::span<const uint32_t>(m.indices()));
  w.array(std::span<const Mesh::SubMesh>(m.subMeshes()));
  return w.out;
}

std::shared_ptr<Asset> load(std::span<const uint8_t> bytes) {
  DiskCache::Reader r{bytes};
  auto positions = r.array<vec3>(kMaxVertices);
  auto normals = r.array<vec3>(kMaxVertices);
  auto colors = r.array<Color>(kMaxVertices);
  auto uvs = r.array<vec2>(kMaxVertices);
  auto indices = r.array<uint32_t>(kMaxIndices);
  auto parts = r.array<Mesh::SubMesh>(kMaxParts);
  if (!r.done()) return nullptr;
  // The sub-meshes must cover the indices in order, as setSubMeshes lays them out.
  std::vector<std::vector<uint32_t>> split;
  uint32_t at = 0;
  for (const Mesh::SubMesh& p : parts) {
    if (p.first != at || p.count > indices.size() - at) return nullptr;
    split.emplace_back(indices.begin() + at, indices.begin() + at + p.count);
    at += p.count;
  }
  if (at != indices.size()) return nullptr;
  auto m = std::make_shared<Mesh>();
  m->setPositions(std::move(positions));
  m->setNormals(std::move(normals));
  m->setColors(std::move(colors));
  m->setUVs(std::move(uvs));
  m->setSubMeshes(split);
  if (!m->validate().empty()) return nullptr;
  m->recalculateBounds();
  return m;
}

}  // namespace

void keepGeneratedMeshes() { Assets::keepGenerated(Mesh::kKind, {save, load}); }

}  // namespace orca
