// The navigation-mesh settings of the scene it is in: while enabled, its values are what
// the scene's mesh is built with (fitted to the scene's agents otherwise).
#pragma once
#include "engine/core/component.hpp"
#include "engine/nav/navmesh_builder.hpp"

namespace orca {

class NavMeshSurface : public Component {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  float minRegionArea = 8.0f;

  void onEnable() override;
  void onDisable() override;

  NavMeshSettings settings() const;
  // Applies changed values (they are taken when it is enabled).
  void Apply();
};

}  // namespace orca
