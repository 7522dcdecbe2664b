// The Recast backend: a grid of square tiles over the walkable part of the geometry; each
// tile voxelises the triangles that reach into it (with a border, so that tiles meet
// cleanly), finds its walkable regions and becomes one Detour tile.
#include "engine/nav/recast_build.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace orca::nav {

namespace {

constexpr int kMaxCellsPerSide = 2048;  // larger scenes get coarser cells
constexpr int kTileCells = 64;          // cells along a tile's side
constexpr int kVertsPerPoly = 6;
constexpr float kSink = 0.5f;  // cells the finished tiles are lowered by
constexpr int kRefBits = 22;   // tile and polygon bits of a 32-bit polygon reference

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Settings with every value usable: a bad number (NaN, negative) takes its default.
NavMeshSettings sane(NavMeshSettings s) {
  const NavMeshSettings d;
  auto fix = [](float& v, float def, float lo) {
    if (!std::isfinite(v) || v < lo) v = def;
  };
  fix(s.agentRadius, d.agentRadius, 0.0f);
  fix(s.agentHeight, d.agentHeight, 0.01f);
  fix(s.agentClimb, d.agentClimb, 0.0f);
  fix(s.agentSlope, d.agentSlope, 0.0f);
  fix(s.cellSize, d.cellSize, 0.01f);
  fix(s.cellHeight, d.cellHeight, 0.01f);
  fix(s.minRegionArea, d.minRegionArea, 0.0f);
  return s;
}

// The bounds of the faces an agent can stand on; false when there are none.
bool walkableBounds(const Geometry& g, const std::vector<unsigned char>& areas, float* lo, float* hi) {
  bool any = false;
  for (size_t t = 0; t < areas.size(); ++t) {
    if (areas[t] == RC_NULL_AREA) continue;
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t + k])];
      for (int a = 0; a < 3; ++a) {
        lo[a] = any ? std::min(lo[a], v[a]) : v[a];
        hi[a] = any ? std::max(hi[a], v[a]) : v[a];
      }
      any = true;
    }
  }
  return any;
}

// The whole grid: cell sizes, agent sizes in cells, and the bounds the tiles cover.
rcConfig gridFor(const float* lo, const float* hi, const NavMeshSettings& s) {
  rcConfig c{};
  rcVcopy(c.bmin, lo);
  rcVcopy(c.bmax, hi);
  float extent = std::max(c.bmax[0] - c.bmin[0], c.bmax[2] - c.bmin[2]);
  c.cs = std::max({s.cellSize, extent / kMaxCellsPerSide, 0.01f});
  c.ch = std::max(s.cellHeight, 0.01f);
  c.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
  c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch)));
  c.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / c.ch)));
  c.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / c.cs)));
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = static_cast<int>(s.minRegionArea * s.minRegionArea);
  c.mergeRegionArea = 400;
  c.maxVertsPerPoly = kVertsPerPoly;
  c.detailSampleDist = c.cs * 6.0f;
  c.detailSampleMaxError = c.ch;
  c.tileSize = kTileCells;
  c.borderSize = c.walkableRadius + 3;
  // Room round the walkable faces for an agent's clearance.
  const float margin = (c.walkableRadius + 1) * c.cs;
  c.bmin[0] -= margin, c.bmin[2] -= margin, c.bmax[0] += margin, c.bmax[2] += margin;
  // Voxel tops round up to whole cells. With the grid's base half a cell off the world's
  // cell lines, a floor on a cell line comes out exactly half a cell high, which the tiles
  // then give back (kSink); elsewhere the error stays within half a cell either way.
  c.bmin[1] = (std::floor(c.bmin[1] / c.ch) - 2.0f) * c.ch - kSink * c.ch;
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// One tile's configuration: the grid's, over the tile and its border.
rcConfig tileConfig(const rcConfig& grid, int tx, int ty) {
  rcConfig c = grid;
  const float side = grid.tileSize * grid.cs, border = grid.borderSize * grid.cs;
  c.bmin[0] = grid.bmin[0] + tx * side - border;
  c.bmin[2] = grid.bmin[2] + ty * side - border;
  c.bmax[0] = grid.bmin[0] + (tx + 1) * side + border;
  c.bmax[2] = grid.bmin[2] + (ty + 1) * side + border;
  c.width = c.height = grid.tileSize + 2 * grid.borderSize;
  return c;
}

struct TileInput {
  std::vector<int> triangles;  // of the geometry's, by number
};

// Which triangles reach into each tile (its border included).
std::vector<TileInput> bucket(const Geometry& g, const rcConfig& grid, int tilesX, int tilesY) {
  std::vector<TileInput> tiles(static_cast<size_t>(tilesX * tilesY));
  const float side = grid.tileSize * grid.cs, border = grid.borderSize * grid.cs;
  const int nt = static_cast<int>(g.triangles.size() / 3);
  for (int t = 0; t < nt; ++t) {
    float lo[3], hi[3];
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t + k])];
      for (int a = 0; a < 3; ++a) lo[a] = k ? std::min(lo[a], v[a]) : v[a], hi[a] = k ? std::max(hi[a], v[a]) : v[a];
    }
    if (hi[1] < grid.bmin[1] || lo[1] > grid.bmax[1]) continue;
    auto first = [&](float v, float o) { return std::max(0, static_cast<int>(std::floor((v - o - border) / side))); };
    auto last = [&](float v, float o, int n) { return std::min(n - 1, static_cast<int>(std::floor((v - o + border) / side))); };
    for (int y = first(lo[2], grid.bmin[2]); y <= last(hi[2], grid.bmin[2], tilesY); ++y)
      for (int x = first(lo[0], grid.bmin[0]); x <= last(hi[0], grid.bmin[0], tilesX); ++x)
        tiles[static_cast<size_t>(y * tilesX + x)].triangles.push_back(t);
  }
  return tiles;
}

// The Recast steps for one tile, down to its polygon and detail meshes. False when nothing
// in it is walkable; `failed` set when Recast ran out of memory.
struct TileMeshes {
  Owned<rcPolyMesh, rcFreePolyMesh> pm{rcAllocPolyMesh()};
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dm{rcAllocPolyMeshDetail()};
};

bool voxelise(const Geometry& g, const std::vector<unsigned char>& areas, const TileInput& in, const rcConfig& c,
              TileMeshes& out, bool& failed) {
  rcContext ctx(false);
  std::vector<int> tris;
  std::vector<unsigned char> triAreas;
  for (int t : in.triangles) {
    tris.insert(tris.end(), {g.triangles[3 * t], g.triangles[3 * t + 1], g.triangles[3 * t + 2]});
    triAreas.push_back(areas[static_cast<size_t>(t)]);
  }
  const int nv = static_cast<int>(g.vertices.size() / 3), nt = static_cast<int>(triAreas.size());
  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  failed = !solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch) ||
           !rcRasterizeTriangles(&ctx, g.vertices.data(), nv, tris.data(), triAreas.data(), nt, *solid, c.walkableClimb);
  if (failed) return false;
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  bool ok = chf && rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf);
  solid.reset();
  if (ok && chf->spanCount == 0) return false;
  ok = ok && rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
       rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea);
  Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
  ok = ok && cset && rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset);
  if (ok && cset->nconts == 0) return false;
  ok = ok && out.pm && rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *out.pm);
  ok = ok && out.dm && rcBuildPolyMeshDetail(&ctx, *out.pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *out.dm);
  failed = !ok;
  return ok && out.pm->npolys > 0;
}

bool makeTile(const rcConfig& c, const TileMeshes& m, int tx, int ty, const NavMeshSettings& s, NavMeshTile& out) {
  const rcPolyMesh& pm = *m.pm;
  const rcPolyMeshDetail& dm = *m.dm;
  std::vector<unsigned short> flags(static_cast<size_t>(pm.npolys));
  for (int i = 0; i < pm.npolys; ++i) flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? 1 : 0;
  const float sink = kSink * c.ch;
  std::vector<float> detail(dm.verts, dm.verts + 3 * dm.nverts);
  for (size_t i = 1; i < detail.size(); i += 3) detail[i] -= sink;
  dtNavMeshCreateParams p{};
  p.verts = pm.verts;
  p.vertCount = pm.nverts;
  p.polys = pm.polys;
  p.polyAreas = pm.areas;
  p.polyFlags = flags.data();
  p.polyCount = pm.npolys;
  p.nvp = pm.nvp;
  p.detailMeshes = dm.meshes;
  p.detailVerts = detail.data();
  p.detailVertsCount = dm.nverts;
  p.detailTris = dm.tris;
  p.detailTriCount = dm.ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  p.tileX = tx;
  p.tileY = ty;
  rcVcopy(p.bmin, pm.bmin);
  rcVcopy(p.bmax, pm.bmax);
  p.bmin[1] -= sink;
  p.bmax[1] -= sink;
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return false;
  out.x = tx, out.y = ty;
  out.data.assign(data, data + size);
  dtFree(data);
  return true;
}

int bitsFor(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

bool buildTiles(const Geometry& g, const NavMeshSettings& given, NavMeshData& out, std::string& error) {
  const NavMeshSettings s = sane(given);
  const int nv = static_cast<int>(g.vertices.size() / 3), nt = static_cast<int>(g.triangles.size() / 3);
  if (nt == 0) {
    error = "no geometry";
    return false;
  }
  std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, std::clamp(s.agentSlope, 0.0f, 89.0f), g.vertices.data(), nv, g.triangles.data(), nt,
                          areas.data());
  for (int i = 0; i < nt; ++i)
    if (g.areas[i] == static_cast<unsigned char>(NavArea::Obstacle)) areas[i] = RC_NULL_AREA;
  float lo[3], hi[3];
  const char* nothing = "nothing is walkable (check the agent's radius, height and slope, and the faces' winding)";
  if (!walkableBounds(g, areas, lo, hi)) {
    error = nothing;
    return false;
  }
  // Only the agents' ground; all of it when they are nowhere near it (so that they hear
  // they are off the mesh).
  const float clipLo[2] = {std::max(lo[0], s.areaMin.x), std::max(lo[2], s.areaMin.y)};
  const float clipHi[2] = {std::min(hi[0], s.areaMax.x), std::min(hi[2], s.areaMax.y)};
  if (clipLo[0] <= clipHi[0] && clipLo[1] <= clipHi[1])
    lo[0] = clipLo[0], lo[2] = clipLo[1], hi[0] = clipHi[0], hi[2] = clipHi[1];
  const rcConfig grid = gridFor(lo, hi, s);
  const int tilesX = (grid.width + kTileCells - 1) / kTileCells, tilesY = (grid.height + kTileCells - 1) / kTileCells;
  const std::vector<TileInput> inputs = bucket(g, grid, tilesX, tilesY);
  out.tiles.clear();
  out.polygons = 0;
  int mostPolys = 1;
  for (int ty = 0; ty < tilesY; ++ty)
    for (int tx = 0; tx < tilesX; ++tx) {
      const TileInput& in = inputs[static_cast<size_t>(ty * tilesX + tx)];
      if (in.triangles.empty()) continue;
      const rcConfig c = tileConfig(grid, tx, ty);
      TileMeshes m;
      bool failed = false;
      if (!voxelise(g, areas, in, c, m, failed)) {
        if (!failed) continue;
        error = "the voxel build failed (out of memory?)";
        return false;
      }
      NavMeshTile tile;
      if (!makeTile(c, m, tx, ty, s, tile)) {
        error = "a tile of the walkable surface is too detailed; raise cellSize";
        return false;
      }
      out.polygons += m.pm->npolys;
      mostPolys = std::max(mostPolys, m.pm->npolys);
      out.tiles.push_back(std::move(tile));
    }
  if (out.tiles.empty()) {
    error = nothing;
    return false;
  }
  out.maxTiles = tilesX * tilesY;
  out.maxTilePolygons = 1 << bitsFor(static_cast<unsigned>(mostPolys));
  if (bitsFor(static_cast<unsigned>(out.maxTiles)) + bitsFor(static_cast<unsigned>(out.maxTilePolygons)) > kRefBits) {
    error = "the walkable area needs too many tiles; raise cellSize";
    return false;
  }
  out.origin = {grid.bmin[0], grid.bmin[1], grid.bmin[2]};
  out.tileSize = kTileCells * grid.cs;
  out.boundsMin = {grid.bmin[0], grid.bmin[1] - kSink * grid.ch, grid.bmin[2]};
  out.boundsMax = {grid.bmax[0], grid.bmax[1] - kSink * grid.ch, grid.bmax[2]};
  return true;
}

}  // namespace orca::nav
