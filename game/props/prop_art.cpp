#include "game/props/prop_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

namespace game::art {

namespace {

struct Canvas {
  int w, h;
  std::vector<uint8_t> px;
  void put(int x, int y, orca::Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    float a = c.a;
    p[0] = static_cast<uint8_t>(p[0] * (1 - a) + c.r * 255 * a);
    p[1] = static_cast<uint8_t>(p[1] * (1 - a) + c.g * 255 * a);
    p[2] = static_cast<uint8_t>(p[2] * (1 - a) + c.b * 255 * a);
    p[3] = static_cast<uint8_t>(std::min(255.0f, p[3] + a * 255 * (1 - p[3] / 255.0f)));
  }
  // A rounded square with its corner radius `r`.
  void cap(int x0, int y0, int size, int r, orca::Color c) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        int dx = std::max({r - x, x - (size - 1 - r), 0}), dy = std::max({r - y, y - (size - 1 - r), 0});
        if (dx * dx + dy * dy <= r * r) put(x0 + x, y0 + y, c);
      }
  }
  // A filled arrow head in the cap at (cx, cy), pointing along (ux, uy).
  void arrow(int cx, int cy, float ux, float uy, int size, orca::Color c) {
    for (int y = -size; y <= size; ++y)
      for (int x = -size; x <= size; ++x) {
        float along = (x * ux + y * uy) / size, across = std::fabs(-x * uy + y * ux) / size;
        if (along > -0.5f && along < 0.6f && across < (0.6f - along) * 0.75f) put(cx + x, cy + y, c);
      }
  }
};

std::shared_ptr<orca::Asset> makeKeycaps(const orca::AssetSpec& s) {
  Canvas c{320, 282, std::vector<uint8_t>(320 * 282 * 4, 0)};
  c.cap(0, 0, 320, 40, {0.02f, 0.1f, 0.18f, 0.85f});
  const orca::Color capColour{0.95f, 0.97f, 1.0f, 0.95f}, mark{1.0f, 0.55f, 0.2f, 1.0f};
  const int size = 86;
  // Rows from the top of the picture: W alone, then A S D.
  struct Key { int x, y; float ux, uy; } keys[] = {{117, 40, 0, -1}, {20, 150, -1, 0}, {117, 150, 0, 1}, {214, 150, 1, 0}};
  for (const Key& k : keys) {
    c.cap(k.x, k.y, size, 16, capColour);
    c.arrow(k.x + size / 2, k.y + size / 2, k.ux, k.uy, 28, mark);
  }
  // Textures keep their first row at the bottom of the picture.
  std::vector<uint8_t> flipped(c.px.size());
  for (int y = 0; y < c.h; ++y)
    std::copy_n(&c.px[static_cast<size_t>(y) * c.w * 4], c.w * 4, &flipped[static_cast<size_t>(c.h - 1 - y) * c.w * 4]);
  auto t = std::make_shared<orca::Texture>(c.w, c.h);
  t->setPixels(flipped);
  t->name = s.name();
  return t;
}

}  // namespace

void registerPropArt() { orca::Assets::registerGenerator(orca::Texture::kKind, "keycaps", makeKeycaps); }

}  // namespace game::art
