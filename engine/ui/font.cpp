/*
 * Loads TrueType fonts with stb_truetype and bakes one glyph atlas per pixel size, and also holds
 * the UTF-8 helpers that text code needs. fromFile() reads the bytes and passes them to
 * fromMemory(), which checks and hashes them. atlas() returns a size it already holds, else loads
 * it from the disk cache, else packs it and saves it for later runs. The hash of the font's bytes
 * is part of the cache key, so a changed font file never picks up an old atlas by name. A font
 * that could not be loaded still yields an atlas, just one without glyphs.
 */
#include "engine/ui/font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/disk_cache.hpp"
#include "engine/core/log.hpp"
#include "orca_content_dir.hpp"

namespace orca {
namespace {

// Changing the path has an effect only before the first defaultFont() call, which keeps its font
// for the rest of the run.
std::string& defaultPath() {
  static std::string path = std::string(ORCA_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
  return path;
}

// The characters baked into every atlas: printable ASCII, Latin-1, common punctuation, and
// Arabic letters with their joined presentation forms (right-to-left text arrives shaped).
const std::vector<int>& bakedCodepoints() {
  // The order matters while packing: atlas() matches the packed results to these characters by
  // index.
  static const std::vector<int> cps = [] {
    std::vector<int> v;
    for (int c = 32; c < 127; ++c) v.push_back(c);
    for (int c = 160; c < 256; ++c) v.push_back(c);
    for (int c = 0x2010; c <= 0x2027; ++c) v.push_back(c);
    // U+FFFD is in the set because decodeUtf8() returns it for broken input.
    for (int c : {0x20AC, 0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0xFFFD}) v.push_back(c);
    for (int c = 0x060C; c <= 0x064A; ++c) v.push_back(c);
    for (int c = 0xFE70; c <= 0xFEFC; ++c) v.push_back(c);
    return v;
  }();
  return cps;
}

}  // namespace

struct Font::Impl {
  // info points into these bytes, so they must stay unchanged for as long as the font lives.
  std::vector<uint8_t> ttf;
  uint64_t ttfHash = 0;
  stbtt_fontinfo info{};
  bool ok = false;
};

namespace {

constexpr uint32_t kAtlasVersion = 1;  // raise when the packing or the baked set changes
constexpr size_t kMaxAtlasSide = 4096;

uint64_t atlasKey(uint64_t ttfHash, int pixelSize) {
  Fnv1a h;
  // Only the number of baked characters is hashed, so swapping one for another goes unnoticed
  // unless kAtlasVersion is raised.
  h.value(kAtlasVersion), h.value(ttfHash), h.value(pixelSize), h.value(bakedCodepoints().size());
  return h.h;
}

}  // namespace

// An atlas packed before, from the cache folder.
bool Font::loadAtlas(FontAtlas& a, uint64_t key) {
  auto bytes = DiskCache::read("font", key);
  if (!bytes) return false;
  DiskCache::Reader r{*bytes};
  // The reads must keep the order of the writes in saveAtlas(), as the data carries no field
  // names.
  a.ascent = r.value<float>(), a.descent = r.value<float>(), a.lineGap = r.value<float>();
  a.width = r.value<int>(), a.height = r.value<int>();
  a.alpha = r.array<uint8_t>(kMaxAtlasSide * kMaxAtlasSide);
  auto cps = r.array<uint32_t>(bakedCodepoints().size());
  auto glyphs = r.array<Glyph>(bakedCodepoints().size());
  a.missing_ = r.value<Glyph>();
  const bool fits = a.width > 0 && a.height > 0 && a.alpha.size() == static_cast<size_t>(a.width) * a.height;
  // Glyphs are stored only once everything fits. On failure the metrics and pixels may be half
  // filled, which does no harm because atlas() then packs and overwrites them.
  if (!r.done() || !fits || cps.size() != glyphs.size()) return false;
  for (size_t i = 0; i < cps.size(); ++i) a.glyphs_[cps[i]] = glyphs[i];
  return true;
}

void Font::saveAtlas(const FontAtlas& a, uint64_t key) {
  DiskCache::Writer w;
  w.value(a.ascent), w.value(a.descent), w.value(a.lineGap), w.value(a.width), w.value(a.height);
  w.array(std::span<const uint8_t>(a.alpha));
  std::vector<uint32_t> cps;
  std::vector<Glyph> glyphs;
  for (auto& [cp, g] : a.glyphs_) cps.push_back(cp), glyphs.push_back(g);
  w.array(std::span<const uint32_t>(cps));
  w.array(std::span<const Glyph>(glyphs));
  w.value(a.missing_);
  DiskCache::write("font", key, w.out);
}

// Defined here, where Impl is complete, as the unique_ptr to it needs that to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::fromMemory(std::vector<uint8_t> ttf, std::string name, std::string& error) {
  auto f = std::make_shared<Font>();
  f->name = std::move(name);
  f->impl_ = std::make_unique<Impl>();
  // Moved into place before stb_truetype sees it, since stbtt_InitFont() keeps the pointer it is
  // given.
  f->impl_->ttf = std::move(ttf);
  auto& d = f->impl_->ttf;
  int offset = d.empty() ? -1 : stbtt_GetFontOffsetForIndex(d.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&f->impl_->info, d.data(), offset)) {
    error = "font '" + f->name + "' is not a TrueType font";
    return nullptr;
  }
  f->impl_->ok = true;
  Fnv1a h;
  h.bytes(d.data(), d.size());
  f->impl_->ttfHash = h.h;
  return f;
}

std::shared_ptr<Font> Font::fromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read font file '" + path + "'";
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // "fonts/Foo.ttf" gives "Foo". Without a slash npos + 1 wraps to 0 and the whole path is kept; a
  // name without a dot also stays whole.
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find_last_of('.'));
  auto f = fromMemory(std::move(bytes), name, error);
  if (!f) error = "cannot use font file '" + path + "': it is not a TrueType font";
  return f;
}

void Font::setDefaultFontPath(std::string path) { defaultPath() = std::move(path); }

std::shared_ptr<Font> Font::defaultFont() {
  static std::shared_ptr<Font> font = [] {
    std::string error;
    auto f = fromFile(defaultPath(), error);
    if (f) return f;
    Log::notice("Default font: " + error + "; texts will not show");
    // Callers get an empty font rather than null; with ok left false, atlas() and kerning() take
    // their fallback paths.
    f = std::make_shared<Font>();
    f->name = "missing";
    f->impl_ = std::make_unique<Impl>();
    return f;
  }();
  return font;
}

const FontAtlas& Font::atlas(int pixelSize) const {
  // Sizes outside the range share the atlas of the nearest limit, so 2 and 4 give the same one.
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto it = atlases_.find(pixelSize);
  if (it != atlases_.end()) return *it->second;
  static std::atomic<uint64_t> nextId{1};
  auto a = std::make_unique<FontAtlas>();
  a->pixelSize = pixelSize;
  a->id = nextId++;
  const uint64_t key = impl_ && impl_->ok ? atlasKey(impl_->ttfHash, pixelSize) : 0;
  if (key && loadAtlas(*a, key)) {
    // packed in an earlier run
  } else if (impl_ && impl_->ok) {
    const stbtt_fontinfo& info = impl_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    a->ascent = asc * scale, a->descent = desc * scale, a->lineGap = gap * scale;
    const auto& cps = bakedCodepoints();
    std::vector<stbtt_packedchar> packed(cps.size());
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes the packer scale by the em square, matching the scale used for the
    // metrics above; a plain positive size would mean the ascent-to-descent height.
    range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    range.array_of_unicode_codepoints = const_cast<int*>(cps.data());
    range.num_chars = static_cast<int>(cps.size());
    range.chardata_for_range = packed.data();
    // Tries ever larger squares until every glyph fits, starting again with a blank bitmap each
    // time. The last side equals kMaxAtlasSide, the limit loadAtlas() puts on the pixels it reads.
    for (int side = 128; side <= 4096; side *= 2) {
      a->width = a->height = side;
      a->alpha.assign(static_cast<size_t>(side) * side, 0);
      stbtt_pack_context pc;
      if (!stbtt_PackBegin(&pc, a->alpha.data(), side, side, 0, 1, nullptr)) break;
      int ok = stbtt_PackFontRanges(&pc, impl_->ttf.data(), 0, &range, 1);
      stbtt_PackEnd(&pc);
      if (ok) break;
    }
    for (size_t i = 0; i < cps.size(); ++i) {
      const stbtt_packedchar& p = packed[i];
      Glyph g;
      g.advance = p.xadvance;
      // stb_truetype measures y downwards and Glyph upwards, so the signs flip and the ends swap:
      // yoff -12 and yoff2 3 become y1 = 12 and y0 = -3.
      g.x0 = p.xoff, g.x1 = p.xoff2, g.y0 = -p.yoff2, g.y1 = -p.yoff;
      float w = static_cast<float>(a->width), h = static_cast<float>(a->height);
      g.uv = {p.x0 / w, p.y0 / h, (p.x1 - p.x0) / w, (p.y1 - p.y0) / h};
      // Index 0 is the font's missing glyph. Such characters are left out, so that glyph() falls
      // back to the '?' kept in missing_.
      bool present = stbtt_FindGlyphIndex(&info, cps[i]) != 0 || cps[i] == ' ';
      if (present) a->glyphs_[static_cast<uint32_t>(cps[i])] = g;
      if (cps[i] == '?') a->missing_ = g;
    }
    saveAtlas(*a, key);
  } else {
    a->width = a->height = 1;
    a->alpha.assign(1, 0);
  }
  // The map holds pointers, so this reference stays valid after the move and when further sizes
  // are added.
  const FontAtlas& ref = *a;
  atlases_[pixelSize] = std::move(a);
  return ref;
}

float Font::kerning(uint32_t a, uint32_t b, int pixelSize) const {
  if (!impl_ || !impl_->ok) return 0;
  // Clamped as in atlas(), so the kerning matches the glyphs that are really drawn.
  pixelSize = std::clamp(pixelSize, 4, 256);
  float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) * scale;
}

const Glyph& FontAtlas::glyph(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? missing_ : it->second;
}

// Needs i < s.size() and moves i past what it used. For E2 82 AC the mask 0x3F >> 2 keeps 0x2 of
// the first byte, and the next two bytes add six bits each: 0x2, 0x82, 0x20AC.
uint32_t decodeUtf8(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    uint8_t b = byte(i);
    // The offending byte is not consumed, so C3 41 gives U+FFFD and the next call still reads 'A'.
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

// The reverse of decodeUtf8(), choosing 1 to 4 bytes by range: 0xE9 is below 0x800 and becomes C3
// A9.
void appendUtf8(std::string& s, uint32_t c) {
  if (c < 0x80) s += static_cast<char>(c);
  else if (c < 0x800) s += static_cast<char>(0xC0 | (c >> 6)), s += static_cast<char>(0x80 | (c & 0x3F));
  else if (c < 0x10000)
    s += static_cast<char>(0xE0 | (c >> 12)), s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
        s += static_cast<char>(0x80 | (c & 0x3F));
  else
    s += static_cast<char>(0xF0 | (c >> 18)), s += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), s += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace orca
