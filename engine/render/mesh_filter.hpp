// Holds the mesh its object's MeshRenderer draws.
#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/mesh.hpp"

namespace orca {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace orca
