// The Recast backend: voxelises triangles, finds the walkable regions and makes a Detour
// navigation-mesh tile from them (the standard single-tile build).
#include "engine/nav/recast_build.hpp"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace orca::nav {

namespace {

constexpr int kMaxCellsPerSide = 2048;  // larger scenes get coarser cells
constexpr int kVertsPerPoly = 6;
constexpr float kSink = 0.5f;  // cells the finished tile is lowered by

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

rcConfig configFor(const Geometry& g, const NavMeshSettings& s) {
  rcConfig c{};
  rcCalcBounds(g.vertices.data(), static_cast<int>(g.vertices.size() / 3), c.bmin, c.bmax);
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
  // Voxel tops round up to whole cells. With the grid's base half a cell off the world's
  // cell lines, a floor on a cell line comes out exactly half a cell high, which the tile
  // then gives back (kSink); elsewhere the error stays within half a cell either way.
  c.bmin[1] = (std::floor(c.bmin[1] / c.ch) - 2.0f) * c.ch - kSink * c.ch;
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

bool makeTile(const rcConfig& c, const rcPolyMesh& pm, const rcPolyMeshDetail& dm, const NavMeshSettings& s,
              NavMeshData& out, std::string& error) {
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
  rcVcopy(p.bmin, pm.bmin);
  rcVcopy(p.bmax, pm.bmax);
  p.bmin[1] -= sink;
  p.bmax[1] -= sink;
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "the walkable surface is too large or detailed for one tile; raise cellSize";
    return false;
  }
  out.tile.assign(data, data + size);
  dtFree(data);
  out.polygons = pm.npolys;
  out.boundsMin = {p.bmin[0], p.bmin[1], p.bmin[2]};
  out.boundsMax = {p.bmax[0], p.bmax[1], p.bmax[2]};
  return true;
}

}  // namespace

bool buildTile(const Geometry& g, const NavMeshSettings& given, NavMeshData& out, std::string& error) {
  const NavMeshSettings s = sane(given);
  const int nv = static_cast<int>(g.vertices.size() / 3), nt = static_cast<int>(g.triangles.size() / 3);
  if (nt == 0) {
    error = "no geometry";
    return false;
  }
  rcConfig c = configFor(g, s);
  rcContext ctx(false);
  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
    error = "out of memory for the height field";
    return false;
  }
  std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(), nt, areas.data());
  for (int i = 0; i < nt; ++i)
    if (g.areas[i] == static_cast<unsigned char>(NavArea::Obstacle)) areas[i] = RC_NULL_AREA;
  bool ok = rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt, *solid,
                                 c.walkableClimb);
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  ok = ok && chf && rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf);
  ok = ok && rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
       rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea);
  Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
  ok = ok && cset && rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset);
  Owned<rcPolyMesh, rcFreePolyMesh> pm(rcAllocPolyMesh());
  ok = ok && pm && rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pm);
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dm(rcAllocPolyMeshDetail());
  ok = ok && dm && rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm);
  if (!ok) {
    error = "the voxel build failed (out of memory?)";
    return false;
  }
  if (pm->npolys == 0) {
    error = "nothing is walkable (check the agent's radius, height and slope, and the faces' winding)";
    return false;
  }
  return makeTile(c, *pm, *dm, s, out, error);
}

}  // namespace orca::nav
