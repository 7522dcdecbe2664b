#include "game/props/rug_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

namespace game::art {

namespace {

// Where a pixel falls, by its distance from the nearest edge (0 at the edge, 0.5 in the
// middle) and from the centre along the diagonals: the border's two stripes and the diamond
// take the border colour, the rest the field colour.
bool bordered(float edge, float diamond) {
  if (edge < 0.06f) return true;
  if (edge > 0.09f && edge < 0.12f) return true;
  return diamond < 0.22f && diamond > 0.14f;
}

uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<orca::Asset> makeRug(const orca::AssetSpec& s) {
  const int size = s.getInt("size", 128);
  if (size < 8 || size > 1024) s.error(std::to_string(size) + " is not a texture size (8..1024)", "size");
  const orca::Color border = s.getColor("border", {1, 1, 1, 1}), field = s.getColor("field", {0.6f, 0.6f, 0.6f, 1});
  if (s.failed()) return nullptr;
  return orca::Texture::fromPixels(size, size, rugPixels(size, border, field), s.name());
}

}  // namespace

std::vector<uint8_t> rugPixels(int size, orca::Color border, orca::Color field) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
      const float edge = std::min({u, v, 1 - u, 1 - v});
      const float diamond = std::abs(u - 0.5f) + std::abs(v - 0.5f);
      const orca::Color c = bordered(edge, diamond) ? border : field;
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  return px;
}

void registerRugArt() { orca::Assets::registerGenerator(orca::Texture::kKind, "rug", makeRug); }

}  // namespace game::art
