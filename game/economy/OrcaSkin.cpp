/*
 * Dresses a model in a skin when the component is enabled. Nothing here puts the former material
 * back, so it stays until something else sets another.
 */
#include "game/economy/OrcaSkin.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

void OrcaSkin::onEnable() {
  for (orca::MeshRenderer* r : model->getComponentsInChildren<orca::MeshRenderer>(true)) r->setMaterial(material);
}

void describe_OrcaSkin() {
  orca::describe<OrcaSkin>("OrcaSkin").field<&OrcaSkin::model>("model").field<&OrcaSkin::material>("material");
}

}  // namespace game
