// Generated textures (caustics, water drops and the like) kept in the cache folder, so a
// later run reads their pixels back instead of drawing them again.
#include "engine/render/texture_keeper.hpp"

#include <typeinfo>

#include "engine/core/disk_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

namespace orca {

namespace {

constexpr int kMaxSide = 8192;

std::vector<uint8_t> save(const Asset& a) {
  if (typeid(a) != typeid(Texture)) return {};  // render textures and the like are made at run time
  const auto& t = static_cast<const Texture&>(a);
  DiskCache::Writer w;
  w.value(t.width()), w.value(t.height()), w.value(t.format()), w.value(t.filter), w.value(t.wrap);
  w.array(std::span<const uint8_t>(t.pixels()));
  return w.out;
}

std::shared_ptr<Asset> load(std::span<const uint8_t> bytes) {
  DiskCache::Reader r{bytes};
  const int width = r.value<int>(), height = r.value<int>();
  const auto format = r.value<TextureFormat>();
  const auto filter = r.value<FilterMode>();
  const auto wrap = r.value<WrapMode>();
  auto pixels = r.array<uint8_t>(static_cast<size_t>(kMaxSide) * kMaxSide * 4);
  const bool known = (format == TextureFormat::RGBA8 || format == TextureFormat::Alpha8) &&
                     static_cast<int>(filter) >= 0 && static_cast<int>(filter) <= 2 &&
                     static_cast<int>(wrap) >= 0 && static_cast<int>(wrap) <= 2;
  if (!r.done() || !known || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
  const size_t expected = static_cast<size_t>(width) * height * (format == TextureFormat::RGBA8 ? 4 : 1);
  if (pixels.size() != expected) return nullptr;
  auto t = Texture::fromPixels(width, height, std::move(pixels), "", format);
  if (!t) return nullptr;
  t->filter = filter;
  t->wrap = wrap;
  return t;
}

}  // namespace

void keepGeneratedTextures() { Assets::keepGenerated(Texture::kKind, {save, load}); }

}  // namespace orca
