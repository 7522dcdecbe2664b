/*
 * Hands a component's fields to NavMeshBuilder as the scene's mesh settings, on enable and on
 * Apply; the builder holds one such set, so the last one applied counts.
 */
#include "engine/nav/navmesh_surface.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void NavMeshSurface::onEnable() { Apply(); }

void NavMeshSurface::onDisable() {
  const NavMeshSettings* now = NavMeshBuilder::surfaceSettings();
  // Clears only values equal to its own, so different ones applied by another surface stay.
  if (now && *now == settings()) NavMeshBuilder::clearSettings();
}

NavMeshSettings NavMeshSurface::settings() const {
  // Must follow the order in which NavMeshSettings declares its fields; the area keeps its empty
  // default.
  return {agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight, minRegionArea};
}

void NavMeshSurface::Apply() { NavMeshBuilder::setSettings(settings()); }

void describe_NavMeshSurface() {
  describe<NavMeshSurface>("NavMeshSurface")
      .field<&NavMeshSurface::agentRadius>("agentRadius")
      .field<&NavMeshSurface::agentHeight>("agentHeight")
      .field<&NavMeshSurface::agentClimb>("agentClimb")
      .field<&NavMeshSurface::agentSlope>("agentSlope")
      .field<&NavMeshSurface::cellSize>("cellSize")
      .field<&NavMeshSurface::cellHeight>("cellHeight")
      .field<&NavMeshSurface::minRegionArea>("minRegionArea")
      .op("Apply", &NavMeshSurface::Apply);
}

}  // namespace orca
