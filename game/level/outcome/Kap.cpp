/*
 * When the tagged player enters, the renderers of the listed objects have their materials
 * overwritten.
 */
#include "game/level/outcome/Kap.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

void Kap::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  for (auto& o : PlayerMaterial) {
    orca::MeshRenderer& r = orca::must(o->getComponent<orca::MeshRenderer>());
    // Replaces every slot, so a mesh with three materials ends up with the same one throughout.
    for (auto& m : r.materials) m = ChanegMaterial;
    // An empty list gives the loop nothing to replace, so the renderer is handed the material
    // directly.
    if (r.materials.empty()) r.setMaterial(ChanegMaterial);
  }
}

void describe_Kap() {
  orca::describe<Kap>("Kap").field<&Kap::ChanegMaterial>("ChanegMaterial").field<&Kap::PlayerMaterial>("PlayerMaterial");
}

}  // namespace game
