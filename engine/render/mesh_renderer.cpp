/*
 * Lists enabled renderers in a shared registry and finds the MeshFilter on the same object when
 * asked.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/registry.hpp"

namespace orca {

using RendererRegistry = detail::Registry<MeshRenderer>;

// Takes the renderer off the list, so all() keeps no dangling pointer to it.
MeshRenderer::~MeshRenderer() { onDisable(); }

void MeshRenderer::onEnable() { RendererRegistry::add(this, registryIndex_); }

void MeshRenderer::onDisable() {
  RendererRegistry::remove(registryIndex_, [](MeshRenderer* r) -> int& { return r->registryIndex_; });
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> m) {
  if (materials.empty()) materials.push_back(std::move(m));
  else materials[0] = std::move(m);
}

MeshFilter* MeshRenderer::filter() const {
  // A miss is not remembered: while the object has no filter, each call searches again.
  if (MeshFilter* f = filter_.get()) return f;
  MeshFilter* f = gameObject().getComponent<MeshFilter>();
  filter_ = f;
  return f;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return RendererRegistry::list(); }

void describe_MeshRenderer() { describe<MeshRenderer>("MeshRenderer").field<&MeshRenderer::materials>("materials"); }

}  // namespace orca
