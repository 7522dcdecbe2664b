// The Detour backend of NavMesh: a tiled dtNavMesh and its query object.
#include "engine/nav/navmesh.hpp"

#include <recastnavigation/DetourAlloc.h>

#include <cstring>

#include "engine/nav/detour_mesh.hpp"

namespace orca {

namespace nav {

// Most polygons one path may hold; Detour cuts a longer path off here, so it comes back as a
// partial one.
constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;

// The query keeps a plain pointer to the mesh, so it goes first; both calls accept null, which a
// create() that gave up early can leave behind.
MeshImpl::~MeshImpl() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

dtPolyRef MeshImpl::nearest(vec3 p, vec3 half, vec3* onMesh) const {
  dtPolyRef ref = 0;
  float pt[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  float ext[3] = {half.x, half.y, half.z};
  if (dtStatusFailed(query->findNearestPoly(pt, ext, &filter, &ref, out))) return 0;
  // Detour reports success with a zero ref when no polygon lies in the box, so onMesh is written
  // only for a real hit.
  if (ref && onMesh) *onMesh = toVec(out);
  return ref;
}

std::vector<vec3> MeshImpl::corners(const float* from, const float* to, const dtPolyRef* path, int count) const {
  std::vector<vec3> out;
  if (count <= 0) return out;
  float pts[kMaxCorners * 3];
  int n = 0;
  query->findStraightPath(from, to, path, count, pts, nullptr, nullptr, &n, kMaxCorners);
  for (int i = 0; i < n; ++i) out.push_back(toVec(pts + 3 * i));
  return out;
}

}  // namespace nav

std::unique_ptr<NavMesh> NavMesh::create(std::shared_ptr<const NavMeshData> data) {
  if (!data || data->tiles.empty()) return nullptr;
  std::unique_ptr<NavMesh> m(new NavMesh());
  m->data_ = std::move(data);
  m->impl_ = std::make_unique<nav::MeshImpl>();
  nav::MeshImpl& d = *m->impl_;
  const NavMeshData& built = *m->data_;
  d.mesh = dtAllocNavMesh();
  d.query = dtAllocNavMeshQuery();
  // m already owns both objects, so each early return from here on frees them through ~MeshImpl.
  if (!d.mesh || !d.query) return nullptr;
  dtNavMeshParams params{};
  params.orig[0] = built.origin.x, params.orig[1] = built.origin.y, params.orig[2] = built.origin.z;
  params.tileWidth = params.tileHeight = built.tileSize;
  params.maxTiles = built.maxTiles;
  params.maxPolys = built.maxTilePolygons;
  if (dtStatusFailed(d.mesh->init(&params))) return nullptr;
  for (const NavMeshTile& tile : built.tiles) {
    // addTile keeps the buffer and writes links into it, while the shared data is const, so each
    // tile is copied; the copy comes from dtAlloc because DT_TILE_FREE_DATA has the mesh release
    // it with dtFree.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.data.size()), DT_ALLOC_PERM));
    if (!copy) return nullptr;
    std::memcpy(copy, tile.data.data(), tile.data.size());
    if (dtStatusFailed(d.mesh->addTile(copy, static_cast<int>(tile.data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      // A refused tile was not taken over, so it is still ours to free.
      dtFree(copy);
      return nullptr;
    }
  }
  if (dtStatusFailed(d.query->init(d.mesh, nav::kQueryNodes))) return nullptr;
  return m;
}

NavMesh::~NavMesh() = default;

std::optional<vec3> NavMesh::samplePosition(vec3 point, float maxDistance) const {
  vec3 on;
  if (!(maxDistance > 0) || !impl_->nearest(point, vec3(maxDistance), &on)) return std::nullopt;
  // The search covers a box whose corners reach past maxDistance: with 2, a hit 1.5 away in both x
  // and z is 2.12 away and is dropped.
  if (glm::distance(on, point) > maxDistance) return std::nullopt;
  return on;
}

std::vector<vec3> NavMesh::calculatePath(vec3 from, vec3 to) const {
  const nav::MeshImpl& d = *impl_;
  const vec3 half(2.0f, 4.0f, 2.0f);
  vec3 a, b;
  dtPolyRef ra = d.nearest(from, half, &a), rb = d.nearest(to, half, &b);
  if (!ra || !rb) return {};
  dtPolyRef path[nav::kMaxPath];
  int count = 0;
  float fa[3] = {a.x, a.y, a.z}, fb[3] = {b.x, b.y, b.z};
  d.query->findPath(ra, rb, fa, fb, &d.filter, path, &count, nav::kMaxPath);
  if (count > 0 && path[count - 1] != rb) {  // partial: end at the nearest point of the last polygon
    bool over = false;
    d.query->closestPointOnPoly(path[count - 1], fb, fb, &over);
  }
  return d.corners(fa, fb, path, count);
}

// Sums the straight legs: corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; no corners or a single
// one give 0.
float NavMesh::pathLength(const std::vector<vec3>& corners) {
  float len = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) len += glm::distance(corners[i - 1], corners[i]);
  return len;
}

}  // namespace orca
