/*
 * Swaps the material on a list of objects. Both dresses write to the same renderers, so the latest
 * choice replaces the one before.
 */
#include "game/ui/charactertexture.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

// Also used by charctext, so a change here affects both choosers. Each object needs a MeshRenderer
// of its own, as children are not searched here; an empty list does nothing.
void dressObjects(const std::vector<orca::Ref<orca::GameObject>>& objects, const std::shared_ptr<orca::Material>& material) {
  for (const auto& o : objects) orca::must(o->getComponent<orca::MeshRenderer>()).setMaterial(material);
}

void charactertexture::dress1() { dressObjects(PlayerMaterial, ChanegMaterial); }
void charactertexture::dress2() { dressObjects(PlayerMaterial, ChanegMaterial2); }
void charactertexture::btnexit() { shop->setActive(false); }

void describe_charactertexture() {
  using C = charactertexture;
  orca::describe<C>("charactertexture")
      .field<&C::ChanegMaterial>("ChanegMaterial")
      .field<&C::ChanegMaterial2>("ChanegMaterial2")
      .field<&C::PlayerMaterial>("PlayerMaterial")
      .field<&C::shop>("shop")
      .op("dress1", &C::dress1)
      .op("dress2", &C::dress2)
      .op("btnexit", &C::btnexit);
}

}  // namespace game
