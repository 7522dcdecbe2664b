/*
 * Paints small pictures from signed distance functions, which are negative inside a shape, zero on
 * its edge and positive outside. Simple shapes are joined or cut into animals and objects, and
 * each picture is a list of coloured layers in a table keyed by name. drawSeaPicture evaluates the
 * layers at every pixel and blends them over a card, while registerSeaPictures makes the same
 * drawing available as a sprite generator. Coordinates run from -1 to 1 with y pointing up.
 */
#include "game/ui/activity_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/sprite.hpp"
#include "game/frontend/icon_sprites.hpp"

namespace game::art {
namespace {

using orca::vec2;
using Sdf = std::function<float(vec2)>;
struct Layer {
  Sdf shape;
  orca::Color colour;
};

float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// Only approximates the distance away from the edge, though its sign is right. For radii 0.5 and
// 0.25, a point at x 1 gives 0.25 where the true distance is 0.5.
float ellipse(vec2 p, vec2 c, vec2 r) { return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y); }
// The half size includes the rounded corners: the extent is first shrunk by the radius and the
// distance then reduced by it. For half 0.96 and radius 0.2, the point (0.96, 0) gives 0.2 - 0.2 =
// 0, exactly on the edge.
float box(vec2 p, vec2 c, vec2 half, float round) {
  const vec2 d = glm::abs(p - c) - half + vec2(round);
  return glm::length(glm::max(d, vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}
float unite(float a, float b) { return std::min(a, b); }
// Keeps the part of a that lies outside b; negating b swaps its inside and outside.
float cut(float a, float b) { return std::max(a, -b); }
// Keeps only the pointer, so the name must outlive the returned function; the table passes string
// literals. The starting 1 counts as outside, so nothing is drawn if iconDistance leaves d alone.
Sdf icon(const char* shape) {
  return [shape](vec2 p) {
    float d = 1.0f;
    iconDistance(shape, p, d);
    return d;
  };
}

float crab(vec2 p) {
  float d = ellipse(p, {0, -0.1f}, {0.5f, 0.32f});
  // The sign mirrors claws, arms and legs across the middle. Each claw is a circle with a smaller
  // circle bitten out of its upper outer side.
  for (float s : {-1.0f, 1.0f}) {
    d = unite(d, cut(circle(p, {0.55f * s, 0.35f}, 0.2f), circle(p, {0.62f * s, 0.45f}, 0.09f)));
    d = unite(d, box(p, {0.42f * s, 0.15f}, {0.05f, 0.16f}, 0.03f));
    for (float y : {-0.25f, -0.4f}) d = unite(d, box(p, {0.6f * s, y}, {0.16f, 0.035f}, 0.03f));
  }
  return d;
}
float jellyfish(vec2 p) {
  // The box spans y -0.7 to 0 and gives the bell a flat underside at 0. The tentacles reach up to
  // 0.03, so they overlap the bell and leave no gap.
  float d = cut(ellipse(p, {0, 0.15f}, {0.55f, 0.45f}), box(p, {0, -0.35f}, {0.7f, 0.35f}, 0.0f));
  for (float x : {-0.36f, -0.12f, 0.12f, 0.36f})
    d = unite(d, box(p, {x + 0.05f * std::sin(p.y * 9.0f), -0.35f}, {0.045f, 0.38f}, 0.04f));
  return d;
}
float turtle(vec2 p) {
  float d = ellipse(p, {0, 0}, {0.45f, 0.33f});
  d = unite(d, circle(p, {0.58f, 0.08f}, 0.15f));
  for (float s : {-1.0f, 1.0f}) {
    d = unite(d, ellipse(p, {0.25f, 0.33f * s}, {0.18f, 0.1f}));
    d = unite(d, ellipse(p, {-0.3f, 0.3f * s}, {0.13f, 0.08f}));
  }
  return d;
}
float octopus(vec2 p) {
  float d = ellipse(p, {0, 0.25f}, {0.42f, 0.4f});
  for (int i = 0; i < 4; ++i) {
    const float x = -0.33f + 0.22f * static_cast<float>(i);
    // Shifting the box centre by a sine of y bends the leg into a wave, and adding i puts each leg
    // at a different phase.
    d = unite(d, box(p, {x + 0.07f * std::sin(p.y * 7.0f + static_cast<float>(i)), -0.3f}, {0.06f, 0.36f}, 0.05f));
  }
  return d;
}
float shell(vec2 p) { return cut(ellipse(p, {0, 0.05f}, {0.6f, 0.5f}), box(p, {0, -0.6f}, {0.8f, 0.2f}, 0.0f)); }
// Each rib is a line through the origin, 0.05 wide, tilted by a radians from upright. The last
// line clips the ribs to 0.04 inside the shell's outline.
float ribs(vec2 p) {
  float d = 1.0f;
  for (float a : {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}) {
    const vec2 dir(std::sin(a), std::cos(a));
    d = unite(d, std::abs(p.x * dir.y - p.y * dir.x) - 0.025f);
  }
  return std::max(d, shell(p) + 0.04f);
}
float bottle(vec2 p) { return unite(box(p, {0, -0.2f}, {0.24f, 0.5f}, 0.12f), box(p, {0, 0.45f}, {0.1f, 0.25f}, 0.04f)); }
float can(vec2 p) { return box(p, {0, 0}, {0.32f, 0.58f}, 0.08f); }
float tyre(vec2 p) { return std::abs(circle(p, {0, 0}, 0.5f)) - 0.2f; }

// Layers are painted in list order, so details must follow the body they sit on. The transparent
// comparator std::less<> lets find take a string_view without building a string.
const std::map<std::string, std::vector<Layer>, std::less<>>& pictures() {
  static const std::map<std::string, std::vector<Layer>, std::less<>> all = {
      {"fish", {{icon("fish"), {1.0f, 0.6f, 0.2f, 1}}}},
      {"orca", {{icon("orca"), {0.06f, 0.08f, 0.1f, 1}}}},
      {"starfish", {{icon("star"), {0.95f, 0.45f, 0.35f, 1}}}},
      {"crab", {{crab, {0.88f, 0.25f, 0.18f, 1}}, {[](vec2 p) { return unite(circle(p, {-0.15f, 0.05f}, 0.05f), circle(p, {0.15f, 0.05f}, 0.05f)); }, {0.1f, 0.1f, 0.1f, 1}}}},
      {"jellyfish", {{jellyfish, {0.75f, 0.55f, 0.95f, 0.9f}}}},
      {"turtle", {{turtle, {0.35f, 0.65f, 0.35f, 1}}, {[](vec2 p) { return ellipse(p, {0, 0}, {0.33f, 0.22f}); }, {0.55f, 0.4f, 0.2f, 1}}}},
      {"octopus", {{octopus, {0.85f, 0.35f, 0.6f, 1}}, {[](vec2 p) { return unite(circle(p, {-0.14f, 0.25f}, 0.06f), circle(p, {0.14f, 0.25f}, 0.06f)); }, {1, 1, 1, 1}}}},
      {"shell", {{shell, {0.98f, 0.8f, 0.65f, 1}}, {ribs, {0.8f, 0.55f, 0.4f, 1}}}},
      {"bottle", {{bottle, {0.4f, 0.75f, 0.5f, 0.85f}}, {[](vec2 p) { return box(p, {0, -0.15f}, {0.25f, 0.12f}, 0.0f); }, {0.95f, 0.95f, 0.9f, 1}}}},
      {"can", {{can, {0.75f, 0.77f, 0.8f, 1}}, {[](vec2 p) { return box(p, {0, 0}, {0.33f, 0.25f}, 0.0f); }, {0.85f, 0.15f, 0.2f, 1}}}},
      {"bag", {{icon("bag"), {0.92f, 0.92f, 0.85f, 0.9f}}}},
      {"tyre", {{tyre, {0.15f, 0.15f, 0.17f, 1}}, {[](vec2 p) { return std::abs(circle(p, {0, 0}, 0.5f)) - 0.04f; }, {0.3f, 0.3f, 0.33f, 1}}}},
  };
  return all;
}

// Blends one RGBA pixel with weight a. The alpha of c is not read, so callers must multiply it
// into a. At a 0.5, a channel of 200 under a colour of 0 becomes 100.
void over(uint8_t* px, const orca::Color& c, float a) {
  const float rgb[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i)
    px[i] = static_cast<uint8_t>(std::lround(px[i] * (1 - a) + std::clamp(rgb[i], 0.0f, 1.0f) * 255 * a));
  px[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, px[3] + (255 - px[3]) * a)));
}

}  // namespace

// The names come out in alphabetical order because the map is sorted.
const std::vector<std::string>& seaPictures() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [k, v] : pictures()) n.push_back(k);
    return n;
  }();
  return names;
}

std::vector<uint8_t> drawSeaPicture(std::string_view picture, int size) {
  auto it = pictures().find(picture);
  if (it == pictures().end() || size < 16 || size > 1024) return {};
  // One pixel's width in picture coordinates: 0.01 at size 200.
  const float unit = 2.0f / static_cast<float>(size);
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples the pixel's centre and flips y so that row 0 is the top. At size 16 the first
      // pixel lies at (-0.9375, 0.9375).
      const vec2 q((static_cast<float>(x) + 0.5f) * unit - 1, 1 - (static_cast<float>(y) + 0.5f) * unit);
      uint8_t* out = &px[(static_cast<size_t>(y) * size + x) * 4];
      // Turns distance into coverage for a smooth edge: 0.5 on the edge, 1 from half a pixel
      // inside, 0 from half a pixel outside.
      over(out, {0.97f, 0.95f, 0.88f, 1}, std::clamp(0.5f - box(q, {0, 0}, {0.96f, 0.96f}, 0.2f) / unit, 0.0f, 1.0f));
      // Scaling the point by 1.25 shrinks the picture to 0.8 of its size, so a shape reaching 0.7
      // ends at 0.56 on the card. The divisor is scaled too, which keeps the soft edge one pixel
      // wide.
      for (const Layer& l : it->second)
        over(out, l.colour, std::clamp(0.5f - l.shape(q * 1.25f) / (unit * 1.25f), 0.0f, 1.0f) * l.colour.a);
    }
  return px;
}

void registerSeaPictures() {
  orca::Assets::registerGenerator("sprite", "seapicture", [](const orca::AssetSpec& s) -> std::shared_ptr<orca::Asset> {
    const std::string picture = s.getString("picture");
    const int size = s.getInt("size", 192);
    const auto& known = seaPictures();
    // Must keep the same limits as drawSeaPicture, which reports a bad request only by returning
    // no pixels.
    if (std::find(known.begin(), known.end(), picture) == known.end() || size < 16 || size > 1024) {
      std::string all;
      for (auto& n : seaPictures()) all += (all.empty() ? "" : ", ") + n;
      s.error("'" + picture + "' at size " + std::to_string(size) + " is not a picture (" + all + "; 16..1024)", "picture");
      return nullptr;
    }
    // The drawing callback holds its own copies of picture and size, as it can run after this
    // function has returned and s is gone.
    auto sprite = orca::Sprite::create(
        orca::Texture::drawnOnUse(size, size, [picture, size] { return drawSeaPicture(picture, size); }, s.name()));
    sprite->name = s.name();
    return sprite;
  });
}

}  // namespace game::art
