// Asset kinds of the UI, made from asset files:
//   - kind: font
//     name: Title
//     parameters: {file: ../fonts/DejaVuSans.ttf}
//   - kind: sprite
//     name: Lock
//     parameters: {texture: LockPicture, rect: [0, 0, 64, 64], border: [8, 8, 8, 8]}
//   - kind: sprite
//     name: ButtonFace
//     generator: rounded          # also: circle
//     parameters: {width: 64, height: 64, radius: 16, color: [1, 1, 1, 1]}
// A rounded sprite gets borders of its radius, so sliced images keep their corners round.
#include <algorithm>
#include <cmath>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/sprite.hpp"

namespace orca {
namespace {

std::shared_ptr<Asset> makeFont(const AssetSpec& s) {
  std::string error;
  std::string path = s.getPath("file");
  if (path.empty()) {
    s.error("a font needs a file (a .ttf)");
    return nullptr;
  }
  auto f = Font::fromFile(path, error);
  if (!f) {
    s.error(error, "file");
    return nullptr;
  }
  f->name = s.name();
  return f;
}

std::shared_ptr<Asset> makeSprite(const AssetSpec& s) {
  std::string texName = s.getString("texture");
  auto tex = Assets::get<Texture>(texName);
  if (!tex) {
    s.error(texName.empty() ? "a sprite needs a texture" : "there is no texture '" + texName + "'", "texture");
    return nullptr;
  }
  vec4 r = s.getVec4("rect", vec4(0));
  auto sp = Sprite::create(tex, {r.x, r.y, r.z, r.w}, s.getVec4("border", vec4(0)));
  sp->name = s.name();
  return sp;
}

// A picture drawn from a shape: `inside(x, y)` gives the coverage (0..1) of the pixel centred there.
template <class Inside>
std::shared_ptr<Asset> drawShape(const AssetSpec& s, int w, int h, Inside inside, vec4 border) {
  if (w < 1 || h < 1 || w > 2048 || h > 2048) {
    s.error(std::to_string(w) + "x" + std::to_string(h) + " is not a sprite size (1..2048)");
    return nullptr;
  }
  Color c = s.getColor("color", {1, 1, 1, 1});
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = std::clamp(inside(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * c.a;
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255 + 0.5f), p[1] = static_cast<uint8_t>(c.g * 255 + 0.5f);
      p[2] = static_cast<uint8_t>(c.b * 255 + 0.5f), p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
    }
  auto tex = Texture::fromPixels(w, h, px, s.name());
  if (!tex) return nullptr;
  auto sp = Sprite::create(tex, {}, border);
  sp->name = s.name();
  return sp;
}

std::shared_ptr<Asset> makeRounded(const AssetSpec& s) {
  int w = s.getInt("width", 64), h = s.getInt("height", 64);
  float r = std::clamp(s.getFloat("radius", 12), 0.0f, std::min(w, h) * 0.5f);
  auto inside = [=](float x, float y) {
    float dx = std::max({r - x, x - (w - r), 0.0f}), dy = std::max({r - y, y - (h - r), 0.0f});
    return r - std::sqrt(dx * dx + dy * dy) + 0.5f;
  };
  float b = std::ceil(r);
  return drawShape(s, w, h, inside, vec4(b));
}

std::shared_ptr<Asset> makeCircle(const AssetSpec& s) {
  int d = s.getInt("size", 64);
  float r = d * 0.5f;
  auto inside = [=](float x, float y) { return r - std::hypot(x - r, y - r) + 0.5f; };
  return drawShape(s, d, d, inside, vec4(0));
}

}  // namespace

void registerUiAssets() {
  Assets::registerGenerator(Font::kKind, makeFont);
  Assets::registerGenerator(Sprite::kKind, makeSprite);
  Assets::registerGenerator(Sprite::kKind, "rounded", makeRounded);
  Assets::registerGenerator(Sprite::kKind, "circle", makeCircle);
}

}  // namespace orca
