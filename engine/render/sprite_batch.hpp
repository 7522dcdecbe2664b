// Batched 2D drawing of textured quads in pixel coordinates, for canvases, fonts and overlays.
//
// Coordinates: pixels of the surface given to `begin`. With Origin::TopLeft (the default)
// (0, 0) is the top-left corner and y grows downward; with Origin::BottomLeft (0, 0) is the
// bottom-left corner and y grows upward. A Rect is {x, y, width, height} measured from that
// origin, so with TopLeft rect.y is its top edge and with BottomLeft its bottom edge.
// UV rectangles are in texture space with (0, 0) at the top-left of the picture (its first
// pixel row) and (1, 1) at the bottom-right, whatever the origin; the top edge of a quad on
// screen samples the top of its uv rectangle. Rotation is in degrees about the pivot (0..1 of
// the rect, from the rect's origin corner), positive turning counter-clockwise on screen.
//
// Quads are drawn in the order given, alpha-blended, and batched while the texture and the
// clip rectangle stay the same. A null texture draws flat colour (Texture::white()).
// Outside a GL context (headless), `end` keeps the vertices and draws nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/texture.hpp"

namespace orca {

enum class Origin { TopLeft, BottomLeft };

struct SpriteVertex {
  vec2 position;  // pixels from the batch's origin
  vec2 uv;        // texture space, (0, 0) top-left
  Color color;
};

class SpriteBatch {
 public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  void begin(int width, int height, Origin origin = Origin::TopLeft);
  void draw(const Rect& rect, const Rect& uv, const Texture* texture, Color color = {},
            float rotationDegrees = 0.0f, vec2 pivot = {0.5f, 0.5f});
  // A flat-colour rectangle.
  void fill(const Rect& rect, Color color) { draw(rect, {0, 0, 1, 1}, nullptr, color); }
  // Any quad: corners in order around it (for filled and skewed images).
  void drawQuad(const SpriteVertex corners[4], const Texture* texture);
  // Triangles, three vertices each (for radial fills and custom shapes).
  void drawTriangles(const SpriteVertex* vertices, size_t count, const Texture* texture);
  // Clips what follows to a rectangle (intersected with the current clip).
  void pushClip(const Rect& rect);
  void popClip();
  void end();

  // What the last begin/end drew (also kept headless, for tests).
  const std::vector<SpriteVertex>& vertices() const { return vertices_; }
  int batches() const { return static_cast<int>(batches_.size()); }
  int width() const { return width_; }
  int height() const { return height_; }
  Origin origin() const { return origin_; }

 private:
  friend class GlRenderer;
  struct Batch {
    const Texture* texture;
    Rect clip;
    bool clipped;
    uint32_t first;
    uint32_t count;
  };
  void add(const SpriteVertex* v, size_t n, const Texture* texture);
  bool clipped() const { return !clips_.empty(); }

  int width_ = 0;
  int height_ = 0;
  Origin origin_ = Origin::TopLeft;
  bool open_ = false;
  std::vector<SpriteVertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
  mutable GpuSlot gpu_;
};

}  // namespace orca
