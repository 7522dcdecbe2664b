// What the UI draws in one frame, as textured quads in screen pixels (bottom-left origin), in
// drawing order. Built without any graphics backend, so layouts can be checked headless; the
// drawing side hands it to the sprite batch.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Texture;
class FontAtlas;
class GameObject;

struct UiQuad {
  std::array<vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right (a triangle repeats one)
  std::array<vec2, 4> uvs;      // texture space of each corner, (0, 0) the picture's top-left
  std::shared_ptr<Texture> texture;  // null: flat colour (or the font atlas below)
  const FontAtlas* atlas = nullptr;  // glyphs: alpha from this atlas
  Color color;
  const GameObject* source = nullptr;  // the element that drew it (for tests and tools)
};

struct DrawList {
  std::vector<UiQuad> quads;
  int width = 0, height = 0;  // the screen it was built for
  void clear() { quads.clear(); }
};

// What an element needs to know while it adds its quads.
struct DrawContext {
  Rect rect;              // the element's rectangle in its own units, relative to its pivot
  mat4 toScreen{1};       // the element's local space (units relative to its pivot) to screen pixels
  float scaleFactor = 1;  // canvas units to pixels
  float alpha = 1;        // canvas groups' alpha
  Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};  // screen rectangle outside which nothing shows
  bool clipping = false;
};

// Adds a local rectangle (element units, y up) showing the part `uv` of a texture (texture
// space, y down: the rectangle's top edge shows uv's top edge), clipped.
void addRectQuad(DrawList& out, const DrawContext& ctx, const Rect& local, const Rect& uv,
                 const Color& color, std::shared_ptr<Texture> texture, const FontAtlas* atlas,
                 const GameObject* source);
// Adds any local quad (corners bottom-left, top-left, top-right, bottom-right) with the
// texture-space coordinates of each corner; only dropped, never cut, by clipping.
void addQuad(DrawList& out, const DrawContext& ctx, const std::array<vec2, 4>& local,
             const std::array<vec2, 4>& uvs, const Color& color, std::shared_ptr<Texture> texture,
             const GameObject* source);

}  // namespace orca
