/*
 * Draws icons from distance functions: each takes a point in a square from -1 to 1, y upwards, and
 * returns a value that is negative inside the shape, zero on its edge and positive outside. Small
 * primitives are joined by unite() and cut() into the named entries of shapes(). drawIcon()
 * samples an entry at each pixel and turns distance into coverage, and cachedIcon() keeps the
 * result on disk. registerIconSprites() ties this to the "icon" sprite generator, checking the
 * settings before it sets up the texture.
 */
#include "game/frontend/icon_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/disk_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/sprite.hpp"

namespace game::art {

using orca::vec2;

namespace {

constexpr float kPi = 3.14159265f;

float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// `half` includes the rounding: the corners are pulled in by `round` and the edge is pushed out
// again by the same amount. With half 0.85 and round 0.2, the point (0.85, 0) gives 0.2 - 0.2 = 0,
// still on the edge.
float box(vec2 p, vec2 c, vec2 half, float round = 0) {
  vec2 d = glm::abs(p - c) - half + vec2(round);
  return glm::length(glm::max(d, vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}
// A line with round ends, `r` being half its thickness. Clamping h keeps the nearest point between
// the ends. `a` and `b` must differ, or the division is 0 / 0.
float segment(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}
// A convex polygon, corners in clockwise or anticlockwise order.
float polygon(vec2 p, const std::vector<vec2>& v) {
  // Works on squared distances and takes one root at the end. The list must not be empty, and
  // neighbouring corners must differ.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    vec2 e = v[j] - v[i], w = p - v[i];
    vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // Flips the sign for each edge crossed by a ray from the point, so an odd count means inside;
    // this also serves concave outlines such as the star and the crown. Using >= at one end and <
    // at the other keeps a corner shared by two edges from being counted twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// Inside either shape means inside the union, so the smaller distance wins.
float unite(float a, float b) { return std::min(a, b); }
// Negating `b` swaps its inside and outside, so the result is inside only where `a` is and `b` is
// not.
float cut(float a, float b) { return std::max(a, -b); }

// Corners alternate between the outer and inner radius, starting with an outer one at the top.
// Five points give ten corners, 36 degrees apart.
std::vector<vec2> star(int points, float outer, float inner, vec2 c = {0, 0}) {
  std::vector<vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float a = kPi / 2 + kPi * i / points, r = i % 2 ? inner : outer;
    v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

float fish(vec2 p) {
  // An oval body with a forked tail and an eye cut out.
  vec2 q = (p - vec2(0.12f, 0)) / vec2(0.62f, 0.38f);
  // Dividing by the radii made the oval a unit circle; multiplying by the smaller radius brings
  // the value back to icon units. It is exact across the short axis and too small along the long
  // one, so the edge is a little softer at the ends.
  float body = (glm::length(q) - 1) * 0.38f;
  float tail = polygon(p, {{-0.45f, 0}, {-0.9f, 0.42f}, {-0.78f, 0}, {-0.9f, -0.42f}});
  return cut(unite(body, tail), circle(p, {0.42f, 0.1f}, 0.08f));
}

float orcaShape(vec2 p) {
  vec2 q = (p - vec2(0.05f, -0.05f)) / vec2(0.75f, 0.34f);
  float body = (glm::length(q) - 1) * 0.34f;
  float fin = polygon(p, {{-0.05f, 0.2f}, {0.1f, 0.75f}, {0.25f, 0.2f}});
  float tail = polygon(p, {{-0.6f, -0.05f}, {-0.95f, 0.3f}, {-0.85f, -0.05f}, {-0.95f, -0.35f}});
  float patch = circle(p, {0.45f, 0.02f}, 0.07f);
  // The patch is cut last, from the finished union, so no joined part can fill it again.
  return cut(unite(unite(body, fin), tail), patch);
}

float lock(vec2 p) {
  float body = box(p, {0, -0.25f}, {0.55f, 0.45f}, 0.12f);
  // Taking abs() of a distance and subtracting t leaves a band t wide on each side of the edge.
  // Here that is a ring from radius 0.26 to 0.46, and the box removes its half below y = 0.25.
  float shackle = cut(std::abs(circle(p, {0, 0.25f}, 0.36f)) - 0.1f, box(p, {0, -0.2f}, {0.6f, 0.45f}));
  float hole = unite(circle(p, {0, -0.18f}, 0.1f), box(p, {0, -0.38f}, {0.04f, 0.14f}));
  return cut(unite(body, shackle), hole);
}

float gift(vec2 p) {
  float b = unite(box(p, {0, -0.25f}, {0.62f, 0.5f}, 0.05f), box(p, {0, 0.33f}, {0.72f, 0.14f}, 0.04f));
  float ribbon = unite(box(p, {0, 0}, {0.09f, 0.8f}), box(p, {0, 0.33f}, {0.75f, 0.05f}));
  float bow = unite(circle(p, {-0.2f, 0.6f}, 0.16f), circle(p, {0.2f, 0.6f}, 0.16f));
  // The ribbon is a gap, not a painted part. The bow is joined after that cut because the ribbon
  // reaches up to y = 0.8 and would slice into it.
  return unite(cut(b, ribbon), cut(bow, circle(p, {0, 0.6f}, 0.05f)));
}

float home(vec2 p) {
  float roof = polygon(p, {{-0.8f, 0.05f}, {0, 0.8f}, {0.8f, 0.05f}});
  float walls = box(p, {0, -0.35f}, {0.55f, 0.42f});
  // The door ends at y = -0.78, just below the walls at -0.77, so no thin strip is left under it.
  return cut(unite(roof, walls), box(p, {0, -0.5f}, {0.15f, 0.28f}));
}

float replay(vec2 p) {
  float arc = std::abs(circle(p, {0, 0}, 0.55f)) - 0.12f;
  float gap = polygon(p, {{0, 0}, {0.9f, 0.9f}, {0.9f, 0.0f}});
  float head = polygon(p, {{0.32f, 0.62f}, {0.82f, 0.62f}, {0.57f, 0.18f}});
  // The gap is the wedge from 0 to 45 degrees. The arrowhead overlaps it, so it has to be joined
  // after the cut.
  return unite(cut(arc, gap), head);
}

float coin(vec2 p) {
  float rim = circle(p, {0, 0}, 0.8f);
  float inner = std::abs(circle(p, {0, 0}, 0.6f)) - 0.04f;
  float mark = box(p, {0, 0}, {0.12f, 0.38f}, 0.06f);
  // The inner ring and the mark are holes in the disc, so whatever lies behind shows through.
  return cut(rim, unite(inner, mark));
}

float bag(vec2 p) {
  float b = polygon(p, {{-0.65f, 0.25f}, {0.65f, 0.25f}, {0.55f, -0.8f}, {-0.55f, -0.8f}});
  float handle = cut(std::abs(circle(p, {0, 0.3f}, 0.32f)) - 0.08f, box(p, {0, 0}, {0.7f, 0.3f}));
  return unite(b, handle);
}

using Shape = std::function<float(vec2)>;

// Built once, on first use. std::less<> lets find() take a string_view without making a string. A
// new entry here is enough to make a shape drawable and list it in iconShapes().
const std::map<std::string, Shape, std::less<>>& shapes() {
  static const std::map<std::string, Shape, std::less<>> m = {
      {"circle", [](vec2 p) { return circle(p, {0, 0}, 0.8f); }},
      {"ring", [](vec2 p) { return std::abs(circle(p, {0, 0}, 0.78f)) - 0.1f; }},
      {"square", [](vec2 p) { return box(p, {0, 0}, {0.85f, 0.85f}, 0.2f); }},
      {"play", [](vec2 p) { return polygon(p, {{-0.4f, 0.6f}, {0.65f, 0}, {-0.4f, -0.6f}}); }},
      {"next", [](vec2 p) {
         return unite(polygon(p, {{-0.6f, 0.55f}, {0.2f, 0}, {-0.6f, -0.55f}}), box(p, {0.42f, 0}, {0.1f, 0.55f}));
       }},
      {"pause", [](vec2 p) { return unite(box(p, {-0.28f, 0}, {0.14f, 0.55f}, 0.04f), box(p, {0.28f, 0}, {0.14f, 0.55f}, 0.04f)); }},
      {"close", [](vec2 p) {
         return unite(segment(p, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.13f), segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.13f));
       }},
      {"check", [](vec2 p) {
         return unite(segment(p, {-0.55f, 0.0f}, {-0.15f, -0.42f}, 0.13f), segment(p, {-0.15f, -0.42f}, {0.6f, 0.45f}, 0.13f));
       }},
      {"star", [](vec2 p) { return polygon(p, star(5, 0.85f, 0.38f, {0, -0.05f})); }},
      {"heart", [](vec2 p) {
         return unite(unite(circle(p, {-0.3f, 0.22f}, 0.36f), circle(p, {0.3f, 0.22f}, 0.36f)),
                      polygon(p, {{-0.64f, 0.12f}, {0.64f, 0.12f}, {0, -0.72f}}));
       }},
      {"plus", [](vec2 p) { return unite(box(p, {0, 0}, {0.14f, 0.6f}, 0.04f), box(p, {0, 0}, {0.6f, 0.14f}, 0.04f)); }},
      {"info", [](vec2 p) { return unite(circle(p, {0, 0.48f}, 0.13f), box(p, {0, -0.22f}, {0.12f, 0.4f}, 0.04f)); }},
      {"up", [](vec2 p) { return polygon(p, {{-0.6f, -0.3f}, {0, 0.45f}, {0.6f, -0.3f}}); }},
      {"down", [](vec2 p) { return polygon(p, {{-0.6f, 0.3f}, {0.6f, 0.3f}, {0, -0.45f}}); }},
      {"bite", [](vec2 p) {
         float jaw = cut(circle(p, {0, 0}, 0.75f), box(p, {0.5f, 0}, {0.5f, 0.12f}));
         // The box above carries the mouth back to x = 0; this wedge widens it from 0.12 at the
         // hinge to 0.55 at the right.
         return cut(jaw, polygon(p, {{0.05f, 0.12f}, {0.95f, 0.55f}, {0.95f, -0.55f}, {0.05f, -0.12f}}));
       }},
      {"fish", fish},
      {"orca", orcaShape},
      {"lock", lock},
      {"gift", gift},
      {"home", home},
      {"replay", replay},
      {"coin", coin},
      {"bag", bag},
      {"grid", [](vec2 p) {
         // Starts farther away than any square can be from a point in the icon, so the first
         // unite() replaces it.
         float d = 9;
         for (float x : {-0.38f, 0.38f})
           for (float y : {-0.38f, 0.38f}) d = unite(d, box(p, {x, y}, {0.26f, 0.26f}, 0.06f));
         return d;
       }},
      {"bubble", [](vec2 p) { return unite(std::abs(circle(p, {0, 0}, 0.7f)) - 0.07f, circle(p, {-0.28f, 0.3f}, 0.12f)); }},
      {"sound", [](vec2 p) {
         // A speaker cone with two sound arcs on its right.
         float cone = unite(box(p, {-0.5f, 0}, {0.16f, 0.2f}, 0.03f),
                            polygon(p, {{-0.4f, 0.2f}, {0.0f, 0.55f}, {0.0f, -0.55f}, {-0.4f, -0.2f}}));
         float arcs = 9;
         for (float r : {0.38f, 0.66f}) arcs = unite(arcs, std::abs(circle(p, {0.0f, 0}, r)) - 0.065f);
         // The point (0.38, 0) lies on the inner arc and gets -0.26 here, so it stays; (-0.38, 0)
         // gets 0.5 and is dropped.
         arcs = std::max(arcs, -(p.x - 0.12f) + std::abs(p.y) * 0.9f);  // only the wedge to the right
         return unite(cone, arcs);
       }},
      {"partyhat", [](vec2 p) {  // a cone with a pompom on top
         return unite(polygon(p, {{-0.45f, -0.6f}, {0, 0.5f}, {0.45f, -0.6f}}), circle(p, {0, 0.56f}, 0.16f));
       }},
      {"cap", [](vec2 p) {  // a round crown over a brim reaching right
         // The box removes the circle below its own centre, leaving a dome whose flat side the
         // brim covers.
         return unite(cut(circle(p, {-0.1f, -0.15f}, 0.55f), box(p, {-0.1f, -0.55f}, {0.7f, 0.4f})),
                      box(p, {0.15f, -0.2f}, {0.7f, 0.09f}, 0.05f));
       }},
      {"crown", [](vec2 p) {
         return polygon(p, {{-0.65f, -0.45f}, {-0.65f, 0.45f}, {-0.32f, 0.05f}, {0, 0.6f},
                            {0.32f, 0.05f}, {0.65f, 0.45f}, {0.65f, -0.45f}});
       }},
      {"mail", [](vec2 p) {  // an envelope: its outline and the flap's V
         float outline = std::abs(box(p, {0, 0}, {0.7f, 0.48f}, 0.06f)) - 0.07f;
         return unite(outline, unite(segment(p, {-0.62f, 0.4f}, {0, -0.08f}, 0.07f),
                                     segment(p, {0.62f, 0.4f}, {0, -0.08f}, 0.07f)));
       }},
      {"share", [](vec2 p) {  // three dots joined by two lines
         vec2 a{0.45f, 0.45f}, b{-0.45f, 0}, c{0.45f, -0.45f};
         float dots = unite(unite(circle(p, a, 0.2f), circle(p, b, 0.2f)), circle(p, c, 0.2f));
         return unite(dots, unite(segment(p, a, b, 0.06f), segment(p, b, c, 0.06f)));
       }},
      {"wave", [](vec2 p) {
         float y = 0.18f * std::sin(p.x * 5.0f);
         // Measures straight up and down, not to the nearest point of the curve, so the band is
         // thinner across where it slopes.
         return std::max(std::abs(p.y - y) - 0.14f, std::abs(p.x) - 0.8f);
       }},
  };
  return m;
}

// Clamps first, then adds 0.5 so the cast rounds to nearest: 0.5 becomes 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Lays `c` with coverage `a` over the pixel (straight alpha).
void over(uint8_t* px, orca::Color c, float a) {
  if (a <= 0) return;
  // Straight alpha keeps colours unmultiplied, so they are weighted by alpha, summed and divided
  // by the new alpha `oa`. White at 0.5 over opaque black gives oa = 1 and 0.5 per channel, stored
  // as 128. The colour's own alpha is not read; callers multiply it into `a`.
  const float da = px[3] / 255.0f, oa = a + da * (1 - a);
  auto ch = [&](int i, float s) { return (s * a + px[i] / 255.0f * da * (1 - a)) / std::max(oa, 1e-6f); };
  px[0] = byte(ch(0, c.r)), px[1] = byte(ch(1, c.g)), px[2] = byte(ch(2, c.b)), px[3] = byte(oa);
}

}  // namespace

const std::vector<std::string>& iconShapes() {
  // Filled once from the map, so the names come in sorted order.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [k, v] : shapes()) n.push_back(k);
    return n;
  }();
  return names;
}

// `distance` is left untouched when the shape is unknown. The point is taken in plain icon units,
// without drawIcon()'s scale.
bool iconDistance(std::string_view shape, vec2 p, float& distance) {
  auto it = shapes().find(shape);
  if (it == shapes().end()) return false;
  distance = it->second(p);
  return true;
}

// Returns RGBA bytes, top row first, or an empty vector for an unknown shape or a size outside
// 8..1024. Each pixel is painted from back to front: background, shadow, shape.
std::vector<uint8_t> drawIcon(const IconParams& p) {
  auto it = shapes().find(p.shape);
  if (it == shapes().end() || p.size < 8 || p.size > 1024) return {};
  const int n = p.size;
  const float unit = 2.0f / n;  // icon units per pixel
  // Sample points are multiplied by this, so a larger value draws a smaller shape: an edge at 0.85
  // lands at about 0.65 with a background and 0.81 without.
  const float scale = p.hasBackground ? 1.3f : 1.05f;  // room for the background's margin
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Samples at pixel centres and flips y, since rows run downwards. At size 64 the first pixel
      // is about (-0.984, 0.984).
      const vec2 q((x + 0.5f) * unit - 1, 1 - (y + 0.5f) * unit);
      uint8_t* out = &px[(static_cast<size_t>(y) * n + x) * 4];
      if (p.hasBackground) {
        float d = box(q, {0, 0}, {0.94f, 0.94f}, 0.24f) / unit;
        // Darkens the background from nearly full brightness at the top to about 0.7 at the
        // bottom.
        float shadeY = 0.85f + 0.15f * q.y;
        over(out, {p.background.r * shadeY, p.background.g * shadeY, p.background.b * shadeY, 1},
             std::clamp(0.5f - d, 0.0f, 1.0f) * p.background.a);
      }
      if (p.shadow) {
        // Sampling to the upper right moves the shadow to the lower left. Dividing the distance by
        // 3 below spreads its edge over three pixels.
        float d = it->second((q + vec2(0.03f, 0.05f)) * scale) / (unit * scale);
        over(out, {0, 0, 0, 1}, std::clamp(0.5f - d / 3.0f, 0.0f, 1.0f) * 0.35f);
      }
      // The shape measures in scaled units, where one pixel is unit * scale wide, so this division
      // gives pixels. Coverage is then 0.5 on the edge and reaches 1 or 0 half a pixel to either
      // side, which smooths the outline.
      float d = it->second(q * scale) / (unit * scale);
      over(out, p.color, std::clamp(0.5f - d, 0.0f, 1.0f) * p.color.a);
    }
  return px;
}

namespace {

// Part of the cache key: without a new number, unchanged settings would still find the old pixels.
constexpr uint32_t kIconVersion = 1;  // raise when the drawing changes

// The drawn pixels, from the cache folder when this icon was drawn before.
std::vector<uint8_t> cachedIcon(const IconParams& p) {
  orca::Fnv1a h;
  // Whatever affects the drawing has to be hashed here. A new IconParams field left out would let
  // two different icons share one entry.
  h.value(kIconVersion), h.text(p.shape), h.value(p.size), h.value(p.color), h.value(p.hasBackground);
  h.value(p.background), h.value(p.shadow);
  const size_t bytes = static_cast<size_t>(p.size) * p.size * 4;
  // An entry of the wrong length is ignored and drawn again. A 64 pixel icon takes 64 * 64 * 4 =
  // 16384 bytes.
  if (auto kept = orca::DiskCache::read("icon", h.h); kept && kept->size() == bytes) return std::move(*kept);
  std::vector<uint8_t> px = drawIcon(p);
  if (px.size() == bytes) orca::DiskCache::write("icon", h.h, px);
  return px;
}

}  // namespace

void registerIconSprites() {
  orca::Assets::registerGenerator("sprite", "icon", [](const orca::AssetSpec& s) -> std::shared_ptr<orca::Asset> {
    IconParams p;
    p.shape = s.getString("shape", p.shape);
    p.size = s.getInt("size", p.size);
    p.color = s.getColor("color", p.color);
    // The presence of the key alone turns the background on, whatever its colour.
    p.hasBackground = s.has("background");
    p.background = s.getColor("background", p.background);
    p.shadow = s.getBool("shadow", false);
    // Checked here so the scene's author gets a message; drawIcon() would only return an empty
    // vector.
    if (!shapes().count(p.shape)) {
      std::string all;
      for (auto& n : iconShapes()) all += (all.empty() ? "" : ", ") + n;
      s.error("'" + p.shape + "' is not one of " + all, "shape");
      return nullptr;
    }
    // The same limits stand in drawIcon(), so change both together.
    if (p.size < 8 || p.size > 1024) {
      s.error(std::to_string(p.size) + " is not an icon size (8..1024)", "size");
      return nullptr;
    }
    // The callback holds its own copy of `p`, because it may run after this function has returned.
    auto tex = orca::Texture::drawnOnUse(p.size, p.size, [p] { return cachedIcon(p); }, s.name());
    if (!tex) return nullptr;
    auto sprite = orca::Sprite::create(tex);
    sprite->name = s.name();
    return sprite;
  });
}

}  // namespace game::art
