// Drawing calls for full-screen passes: blits of a texture through a material into a render
// texture. Outside a GL context they do nothing.
#pragma once
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace orca {

class Graphics {
 public:
  // Copies `source` into `destination` unchanged.
  static void blit(const Texture& source, RenderTexture& destination);
  // Draws a full-screen triangle into `destination` with `material`, whose "_MainTex" is set
  // to `source` for this draw.
  static void blit(const Texture& source, RenderTexture& destination, Material& material);
  // Clears a render texture to a colour (and its depth, if it has one).
  static void clear(RenderTexture& target, Color color);
};

}  // namespace orca
