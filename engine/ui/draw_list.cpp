/*
 * Turns rectangles and quads in an element's own units into screen-pixel quads and appends them to
 * the draw list. Corners go through the context's matrix first, so clipping is worked out in
 * screen space. An upright rectangle is cut to the clip along with its texture coordinates; a
 * turned one is kept whole or dropped.
 */
#include "engine/ui/draw_list.hpp"

#include <cmath>

namespace orca {
namespace {

// True for an upright, unmirrored quad, within a thousandth of a pixel; a quarter turn or a flip
// fails.
bool axisAligned(const std::array<vec2, 4>& c) {
  constexpr float e = 1e-3f;
  return std::abs(c[0].x - c[1].x) < e && std::abs(c[2].x - c[3].x) < e && std::abs(c[1].y - c[2].y) < e &&
         std::abs(c[0].y - c[3].y) < e && c[2].x >= c[0].x && c[2].y >= c[0].y;
}

vec2 toScreen(const DrawContext& ctx, vec2 p) {
  vec4 h = ctx.toScreen * vec4(p, 0, 1);
  // Divides by w for perspective; a point with w at or near zero, or negative, is put far off the
  // screen instead.
  return h.w > 1e-6f ? vec2(h) / h.w : vec2(-1e9f);
}

}  // namespace

void addRectQuad(DrawList& out, const DrawContext& ctx, const Rect& local, const Rect& uv, const Color& color,
                 std::shared_ptr<Texture> texture, const FontAtlas* atlas, const GameObject* source) {
  if (local.width == 0 || local.height == 0 || color.a <= 0) return;
  UiQuad q;
  q.corners = {toScreen(ctx, {local.x, local.y}), toScreen(ctx, {local.x, local.yMax()}),
               toScreen(ctx, {local.xMax(), local.yMax()}), toScreen(ctx, {local.xMax(), local.y})};
  // Screen y runs up, texture v down: the bottom corners take uv's bottom edge.
  float u0 = uv.x, u1 = uv.xMax(), vTop = uv.y, vBottom = uv.yMax();
  if (ctx.clipping && axisAligned(q.corners)) {
    Rect r = rectMinMax(q.corners[0], q.corners[2]);
    Rect c = rectIntersect(r, ctx.clip);
    if (rectEmpty(c)) return;
    if (!(c == r)) {
      auto u = [&](float x) { return u0 + (u1 - u0) * (x - r.x) / r.width; };
      auto v = [&](float y) { return vBottom + (vTop - vBottom) * (y - r.y) / r.height; };
      // All four values are computed before any is assigned, because the lambdas read u0, u1, vTop
      // and vBottom by reference. For a quad from x = 100, 200 wide, a clip starting at 150 moves
      // the left u a quarter of the way to u1.
      float nu0 = u(c.x), nu1 = u(c.xMax()), nvb = v(c.y), nvt = v(c.yMax());
      u0 = nu0, u1 = nu1, vBottom = nvb, vTop = nvt;
      q.corners = {c.min(), vec2(c.x, c.yMax()), c.max(), vec2(c.xMax(), c.y)};
    }
  } else if (ctx.clipping) {
    // The bounding box decides here, so a turned quad that overlaps the clip only partly is still
    // drawn whole.
    vec2 lo = glm::min(glm::min(q.corners[0], q.corners[1]), glm::min(q.corners[2], q.corners[3]));
    vec2 hi = glm::max(glm::max(q.corners[0], q.corners[1]), glm::max(q.corners[2], q.corners[3]));
    if (rectEmpty(rectIntersect(rectMinMax(lo, hi), ctx.clip))) return;
  }
  q.uvs = {vec2(u0, vBottom), vec2(u0, vTop), vec2(u1, vTop), vec2(u1, vBottom)};
  q.texture = std::move(texture);
  q.atlas = atlas;
  q.color = color;
  q.source = source;
  out.quads.push_back(std::move(q));
}

void addQuad(DrawList& out, const DrawContext& ctx, const std::array<vec2, 4>& local,
             const std::array<vec2, 4>& uvs, const Color& color, std::shared_ptr<Texture> texture,
             const GameObject* source) {
  if (color.a <= 0) return;
  UiQuad q;
  // Corner i keeps the texture coordinate at index i, so both arrays must use the same corner
  // order.
  for (int i = 0; i < 4; ++i) q.corners[i] = toScreen(ctx, local[i]);
  q.uvs = uvs;
  q.texture = std::move(texture);
  q.color = color;
  q.source = source;
  out.quads.push_back(std::move(q));
}

}  // namespace orca
