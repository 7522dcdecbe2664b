// Names the mesh filter whose mesh gives an object's size.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/render/mesh_filter.hpp"

namespace game {

class MeshSize : public orca::Component {
 public:
  orca::Ref<orca::MeshFilter> meshFilter;
};

void describe_MeshSize();

}  // namespace game
