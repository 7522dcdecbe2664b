/*
 * Collects 2D geometry as a flat triangle list and splits it into batches wherever the texture or
 * clip changes. Rectangles become quads, quads become two triangles, and these join
 * caller-supplied triangles in one append step that stores vertices and extends or opens a batch.
 * A frame runs from begin, which empties the lists and the clip stack, to end, which hands the
 * whole object to the current renderer if there is one. The vertices stay readable until the next
 * begin.
 */
#include "engine/render/sprite_batch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/gl_renderer.hpp"

namespace orca {

SpriteBatch::SpriteBatch() = default;
SpriteBatch::~SpriteBatch() = default;

void SpriteBatch::begin(int width, int height, Origin origin) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  origin_ = origin;
  open_ = true;
  vertices_.clear();
  batches_.clear();
  clips_.clear();
}

void SpriteBatch::draw(const Rect& rect, const Rect& uv, const Texture* texture, Color color, float rotationDegrees,
                       vec2 pivot) {
  // Corners from the rect's origin corner: (0,0), (0,1), (1,1), (1,0) in rect fractions.
  const vec2 frac[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const bool top = origin_ == Origin::TopLeft;
  const vec2 centre{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
  // Counter-clockwise on screen is clockwise in y-down coordinates.
  const float a = rotationDegrees * math::kDeg2Rad * (top ? -1.0f : 1.0f);
  // The turn is done in pixels rather than rect fractions, so a non-square rectangle keeps its
  // shape.
  const float c = std::cos(a), s = std::sin(a);
  SpriteVertex q[4];
  for (int i = 0; i < 4; ++i) {
    vec2 p{rect.x + rect.width * frac[i].x, rect.y + rect.height * frac[i].y};
    if (rotationDegrees != 0.0f) {
      vec2 d = p - centre;
      p = centre + vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // The top edge of the quad on screen samples the top of the uv rectangle.
    float v = top ? uv.y + uv.height * frac[i].y : uv.y + uv.height * (1.0f - frac[i].y);
    q[i] = {p, {uv.x + uv.width * frac[i].x, v}, color};
  }
  drawQuad(q, texture);
}

void SpriteBatch::drawQuad(const SpriteVertex corners[4], const Texture* texture) {
  // Splits along the diagonal from corner 0 to corner 2, which is why corners must run around the
  // quad and not across it.
  const SpriteVertex tri[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  add(tri, 6, texture);
}

void SpriteBatch::drawTriangles(const SpriteVertex* vertices, size_t count, const Texture* texture) {
  // Drops a trailing incomplete triangle: 8 vertices become 6. A stray vertex would shift the
  // triangles of everything appended after it.
  add(vertices, count - count % 3, texture);
}

void SpriteBatch::add(const SpriteVertex* v, size_t n, const Texture* texture) {
  if (n == 0) return;
  // Resolved before the comparison below, so flat fills and draws that pass the white texture
  // share a batch.
  if (!texture) texture = Texture::white().get();
  Rect clip = clipped() ? clips_.back() : Rect{};
  // Only the last batch may grow; joining an earlier one would break the drawing order. A new
  // batch starts at the current vertex count, so first and count cover one unbroken run.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clipped != clipped() ||
      !(batches_.back().clip == clip))
    batches_.push_back({texture, clip, clipped(), static_cast<uint32_t>(vertices_.size()), 0});
  vertices_.insert(vertices_.end(), v, v + n);
  batches_.back().count += static_cast<uint32_t>(n);
}

void SpriteBatch::pushClip(const Rect& r) {
  Rect c = r;
  if (clipped()) {
    const Rect& o = clips_.back();
    float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
    float x1 = std::min(c.xMax(), o.xMax()), y1 = std::min(c.yMax(), o.yMax());
    // Example: 80,80 50x50 inside 0,0 100x100 leaves 80,80 20x20. Rectangles that do not meet give
    // a zero size instead of a negative one, and the entry is still pushed so that popClip stays
    // paired.
    c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(c);
}

void SpriteBatch::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void SpriteBatch::end() {
  // A second end without a new begin does nothing, so the same batch is not submitted twice.
  if (!open_) return;
  open_ = false;
  if (GlRenderer* gl = GlRenderer::current()) gl->drawSprites(*this);
}

}  // namespace orca
