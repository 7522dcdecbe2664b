/*
 * Only registers the mesh filter reference; no size is computed here.
 */
#include "game/combat/MeshSize.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_MeshSize() {
  orca::describe<MeshSize>("MeshSize")
      .field<&MeshSize::meshFilter>("meshFilter");
}

}  // namespace game
