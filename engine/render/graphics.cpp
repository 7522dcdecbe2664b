/*
 * Forwards each call to the current GlRenderer, passing the caller's textures by address.
 */
#include "engine/render/graphics.hpp"

#include "engine/render/gl_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace orca {

void Graphics::blit(const Texture& source, RenderTexture& destination) {
  GlRenderer* gl = GlRenderer::current();
  if (!gl) return;
  // Built on the first copy made with a renderer present, then shared by later copies.
  static std::shared_ptr<Material> copy = Material::create("Hidden/Blit", "blit");
  gl->blit(&source, &destination, *copy);
}

void Graphics::blit(const Texture& source, RenderTexture& destination, Material& material) {
  if (GlRenderer* gl = GlRenderer::current()) gl->blit(&source, &destination, material);
}

void Graphics::clear(RenderTexture& target, Color color) {
  // Depth is cleared only where the target has it.
  if (GlRenderer* gl = GlRenderer::current()) gl->clear(&target, color, target.hasDepth());
}

}  // namespace orca
