/*
 * Registers a component's box as navigation triangles through NavMeshBuilder while it is enabled,
 * keeping the returned id to remove it by.
 */
#include "engine/nav/navmesh_source.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void NavMeshSource::onEnable() { id_ = NavMeshBuilder::addBox(transform().localToWorld(), center, size, area); }

void NavMeshSource::onDisable() {
  NavMeshBuilder::remove(id_);
  id_ = 0;
}

void NavMeshSource::Refresh() {
  if (!isActiveAndEnabled()) return;
  // The old box goes first; otherwise its id would be overwritten and it could no longer be
  // removed.
  onDisable();
  onEnable();
}

void describe_NavMeshSource() {
  describeEnum<NavArea>("NavArea", {{"Walkable", 0}, {"Obstacle", 1}});
  describe<NavMeshSource>("NavMeshSource")
      .field<&NavMeshSource::center>("center")
      .field<&NavMeshSource::size>("size")
      .field<&NavMeshSource::area>("area")
      .op("Refresh", &NavMeshSource::Refresh);
}

}  // namespace orca
