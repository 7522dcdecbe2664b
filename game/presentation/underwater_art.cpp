/*
 * Computes textures on the CPU as float arrays, which rgbaOf() packs into bytes for
 * Texture::fromPixels(). The make functions are the generator callbacks: they read and check the
 * parameters, and return null if a check failed. dropHeights() and causticPattern() make no checks
 * of their own, so other callers must pass sensible sizes. Each of these two seeds its own Lcg, so
 * equal arguments give equal pictures. registerUnderwaterArt() ties the callbacks to their names
 * and adds the shaders.
 */
#include "game/presentation/underwater_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "game/presentation/underwater_shaders.hpp"

namespace game::art {

namespace {

// A small generator of its own, so the pictures do not depend on the game's random state.
struct Lcg {
  uint32_t s;
  float next() {
    // Unsigned overflow wraps by design. The low 8 bits are dropped, and the 24 left fit a float
    // exactly, so the result stays below 1.
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

// Centre and radius as fractions of the picture's side, so a pattern keeps its layout at any size.
struct Drop {
  float x, y, r;
};

Drop placeDrop(DropPattern pattern, Lcg& rng) {
  // Braces evaluate left to right, which fixes the order of the draws. The product of two draws
  // favours small drops, with radii from 0.008 to below 0.038.
  if (pattern == DropPattern::Splatter) return {rng.next(), rng.next(), 0.008f + 0.03f * rng.next() * rng.next()};
  // Corners: a corner, then a distance from it that favours the edges.
  const float cx = rng.next() < 0.5f ? 0.0f : 1.0f, cy = rng.next() < 0.5f ? 0.0f : 1.0f;
  const float d = 0.38f * rng.next() * rng.next(), a = rng.next() * 1.5708f;
  // The abs() folds the offset inwards for either corner: with d·cos(a) = 0.1, cx = 0 gives 0.1
  // and cx = 1 gives 0.9.
  const float x = std::abs(cx - d * std::cos(a)), y = std::abs(cy - d * std::sin(a));
  // Drops shrink away from the corner: the random part is scaled by 1 at d = 0 and by 0.24 at d =
  // 0.38.
  return {x, y, 0.012f + 0.045f * rng.next() * (1.0f - d * 2.0f)};
}

std::vector<uint8_t> rgbaOf(const std::vector<float>& r, const std::vector<float>& g, const std::vector<float>& b) {
  std::vector<uint8_t> px(r.size() * 4);
  // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128; the clamp keeps the cast in range.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < r.size(); ++i) {
    px[i * 4] = byte(r[i]);
    px[i * 4 + 1] = byte(g[i]);
    px[i * 4 + 2] = byte(b[i]);
    px[i * 4 + 3] = 255;
  }
  return px;
}

// Normals of a height field as colours: x and y of the slope in red and green (0.5 flat).
std::vector<uint8_t> normalMap(const std::vector<float>& h, int size) {
  std::vector<float> r(h.size()), g(h.size()), b(h.size(), 1.0f);
  auto at = [&](int x, int y) { return h[static_cast<size_t>(std::clamp(y, 0, size - 1) * size + std::clamp(x, 0, size - 1))]; };
  // Neighbours two pixels apart differ less in a larger picture; scaling by size cancels that, so
  // the same drops give about the same slopes at every resolution.
  const float k = static_cast<float>(size) * 0.05f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Rows run downwards; the slope is measured upwards, as texture coordinates run.
      float dx = (at(x + 1, y) - at(x - 1, y)) * k, dy = (at(x, y - 1) - at(x, y + 1)) * k;
      float len = std::sqrt(dx * dx + dy * dy + 1.0f);
      size_t i = static_cast<size_t>(y * size + x);
      r[i] = 0.5f - 0.5f * dx / len;
      g[i] = 0.5f - 0.5f * dy / len;
    }
  return rgbaOf(r, g, b);
}

std::shared_ptr<orca::Asset> makeDrops(const orca::AssetSpec& s) {
  const std::string pattern = s.getString("pattern", "corner"), map = s.getString("map", "normal");
  const int size = s.getInt("size", 256), drops = s.getInt("drops", 60);
  const auto seed = static_cast<uint32_t>(s.getInt("seed", 1));
  if (pattern != "corner" && pattern != "splatter") s.error("'" + pattern + "' is not one of corner, splatter", "pattern");
  if (map != "normal" && map != "relief") s.error("'" + map + "' is not one of normal, relief", "map");
  if (size < 8 || size > 2048) s.error(std::to_string(size) + " is not a texture size (8..2048)", "size");
  if (drops < 0 || drops > 5000) s.error(std::to_string(drops) + " is not a number of drops (0..5000)", "drops");
  // Asked after all the checks, so that several bad parameters can be reported together. Past this
  // point size² is at most 4194304, which the int pixel indices can hold.
  if (s.failed()) return nullptr;
  auto h = dropHeights(pattern == "corner" ? DropPattern::Corner : DropPattern::Splatter, size, drops, seed);
  auto px = map == "normal" ? normalMap(h, size) : rgbaOf(h, h, h);
  auto tex = orca::Texture::fromPixels(size, size, px, s.name());
  return tex;
}

std::shared_ptr<orca::Asset> makeCaustics(const orca::AssetSpec& s) {
  const int size = s.getInt("size", 256), cells = s.getInt("cells", 6);
  const auto seed = static_cast<uint32_t>(s.getInt("seed", 1));
  if (size < 8 || size > 2048) s.error(std::to_string(size) + " is not a texture size (8..2048)", "size");
  if (cells < 1 || cells > 64) s.error(std::to_string(cells) + " is not a number of cells (1..64)", "cells");
  if (s.failed()) return nullptr;
  auto v = causticPattern(size, cells, seed);
  auto tex = orca::Texture::fromPixels(size, size, rgbaOf(v, v, v), s.name());
  // The pattern's cells wrap at the borders, so repeating the texture shows no seam.
  if (tex) tex->wrap = orca::WrapMode::Repeat;
  return tex;
}

// A glowing strand across a line's width: white, opaque along the middle, fading to nothing
// at both edges.
std::shared_ptr<orca::Asset> makeStrand(const orca::AssetSpec& s) {
  const int size = s.getInt("size", 64);
  if (size < 4 || size > 1024) s.error(std::to_string(size) + " is not a texture size (4..1024)", "size");
  if (s.failed()) return nullptr;
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
  for (int y = 0; y < size; ++y) {
    // Distance from the middle row, measured at pixel centres: with size 4 the rows give 0.75,
    // 0.25, 0.25, 0.75, and so alphas 28, 161, 161, 28.
    const float across = std::abs((y + 0.5f) / size * 2 - 1);
    const auto alpha = static_cast<uint8_t>(std::pow(1 - across, 1.6f) * 255 + 0.5f);
    for (int x = 0; x < size; ++x) px[(static_cast<size_t>(y) * size + x) * 4 + 3] = alpha;
  }
  return orca::Texture::fromPixels(size, size, px, s.name());
}

}  // namespace

std::vector<float> dropHeights(DropPattern pattern, int size, int drops, uint32_t seed) {
  std::vector<float> h(static_cast<size_t>(size) * size, 0.0f);
  Lcg rng{seed * 2654435761u + 1u};
  for (int n = 0; n < drops; ++n) {
    Drop d = placeDrop(pattern, rng);
    // Only the drop's bounding box is visited; the loops clip it to the picture, so a drop may
    // hang over an edge. x1 and y1 are exclusive.
    const int x0 = static_cast<int>((d.x - d.r) * size), x1 = static_cast<int>((d.x + d.r) * size) + 1;
    const int y0 = static_cast<int>((d.y - d.r) * size), y1 = static_cast<int>((d.y + d.r) * size) + 1;
    for (int y = std::max(y0, 0); y < std::min(y1, size); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, size); ++x) {
        float dx = (static_cast<float>(x) + 0.5f) / size - d.x, dy = (static_cast<float>(y) + 0.5f) / size - d.y;
        // q is 1 at the centre and 0 at the rim, and its root gives a dome: halfway out q = 0.75
        // and the height is about 0.87.
        float q = 1.0f - (dx * dx + dy * dy) / (d.r * d.r);
        if (q <= 0) continue;
        float& cell = h[static_cast<size_t>(y * size + x)];
        // Overlapping drops keep the higher value instead of adding up, so heights stay within
        // 0..1 and do not depend on the order of the drops.
        cell = std::max(cell, std::sqrt(q));
      }
  }
  return h;
}

// Scatters one point in each cell and lights the pixels whose two nearest points are almost
// equally far, which draws the borders between the points' regions.
std::vector<float> causticPattern(int size, int cells, uint32_t seed) {
  Lcg rng{seed * 2246822519u + 7u};
  std::vector<float> px(static_cast<size_t>(cells) * cells), py(px.size());
  for (size_t i = 0; i < px.size(); ++i) px[i] = rng.next(), py[i] = rng.next();
  std::vector<float> out(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (x + 0.5f) / size * cells, v = (y + 0.5f) / size * cells;
      const int cu = static_cast<int>(u), cv = static_cast<int>(v);
      // Larger than any distance in the 3 × 3 search, which stays below 3 cells, so both are
      // always replaced.
      float f1 = 9, f2 = 9;
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
          // Cells wrap around, so the picture tiles.
          const int gx = ((cu + i) % cells + cells) % cells, gy = ((cv + j) % cells + cells) % cells;
          const size_t k = static_cast<size_t>(gy * cells + gx);
          // The point comes from the wrapped cell but is placed at the unwrapped one, so distances
          // stay right across the border.
          const float dx = cu + i + px[k] - u, dy = cv + j + py[k] - v;
          const float d = std::sqrt(dx * dx + dy * dy);
          // The old nearest must move to f2 before f1 is overwritten.
          if (d < f1) f2 = f1, f1 = d;
          else if (d < f2) f2 = d;
        }
      // Full brightness where f1 equals f2, none from a gap of 0.25 cells on. Cubing thins the
      // line: a gap of 0.125 gives 0.5, then 0.125.
      const float edge = std::clamp(1.0f - (f2 - f1) * 4.0f, 0.0f, 1.0f);
      out[static_cast<size_t>(y * size + x)] = edge * edge * edge;
    }
  return out;
}

void registerUnderwaterArt() {
  orca::Assets::registerGenerator("texture", "waterdrops", makeDrops);
  orca::Assets::registerGenerator("texture", "caustics", makeCaustics);
  orca::Assets::registerGenerator("texture", "strand", makeStrand);
  // The sea's shaders start with a caustic pattern of their own; scenes may give another.
  auto v = causticPattern(128, 5, 11);
  auto caustics = orca::Texture::fromPixels(128, 128, rgbaOf(v, v, v), "DefaultCaustics");
  caustics->wrap = orca::WrapMode::Repeat;
  // The returned vector lives until the loop ends, so its sources can be moved out one by one.
  for (auto& s : underwaterShaders(caustics)) orca::Shader::add(std::move(s));
}

}  // namespace game::art
