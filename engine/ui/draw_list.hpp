// What the UI draws in one frame, as textured quads in screen pixels (bottom-left origin), in
// drawing order. Built without any graphics backend, so layouts can be checked headless; the
// drawing side turns it into sprite-batch calls.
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
  std::array<vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
  vec4 uv{0, 0, 1, 1};          // u0, v0 at the bottom-left corner, u1, v1 at the top-right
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
  mat4 toScreen{1};     // the element's local space (units relative to its pivot) to screen pixels
  float scaleFactor = 1;  // canvas units to pixels
  float alpha = 1;      // canvas groups' alpha
  Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};  // screen rectangle outside which nothing shows
  bool clipping = false;
};

// Adds an axis-aligned local rectangle (element units) with its uv rectangle, clipped.
void addRectQuad(DrawList& out, const DrawContext& ctx, const Rect& local, vec4 uv,
                 const Color& color, std::shared_ptr<Texture> texture, const FontAtlas* atlas,
                 const GameObject* source);

}  // namespace orca
