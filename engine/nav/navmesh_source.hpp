// A box of navigation geometry with no collider behind it: an invisible walkable area, or a
// blocker only agents keep clear of. Static: it registers its box (with its object's
// position, rotation and scale) while enabled; `Refresh` takes a moved object's box again.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/navmesh_builder.hpp"

namespace orca {

class NavMeshSource : public Component {
 public:
  vec3 center{0.0f};
  vec3 size{1.0f};
  NavArea area = NavArea::Walkable;

  void onEnable() override;
  void onDisable() override;

  void Refresh();

 private:
  NavSourceId id_ = 0;
};

}  // namespace orca
