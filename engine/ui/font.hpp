// A TrueType font, baked with stb_truetype into glyph atlases, one per pixel size in use.
// Atlases hold alpha values; the drawing side turns them into textures when it first needs them.
// A packed atlas is kept in the cache folder (`DiskCache`), keyed by the font file and size.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

struct Glyph {
  float advance = 0;               // pen advance, pixels
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad relative to the pen on the baseline, pixels, y up
  Rect uv;                         // its part of the atlas, texture space (0..1 from the top-left)
};

class FontAtlas {
 public:
  int pixelSize = 0;
  float ascent = 0, descent = 0, lineGap = 0;  // pixels; descent is negative
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // width × height, first row first
  uint64_t id = 0;             // unique per atlas, for the drawing side's texture cache

  // The glyph of a code point, or of '?' when the font lacks it.
  const Glyph& glyph(uint32_t codepoint) const;
  float lineHeight() const { return ascent - descent + lineGap; }

 private:
  friend class Font;
  std::map<uint32_t, Glyph> glyphs_;
  Glyph missing_;
};

class Font : public Asset {
 public:
  static constexpr const char* kKind = "font";
  const char* kind() const override { return kKind; }
  ~Font() override;

  // Null with `error` set when the file cannot be read or is not a TrueType font.
  static std::shared_ptr<Font> fromFile(const std::string& path, std::string& error);
  static std::shared_ptr<Font> fromMemory(std::vector<uint8_t> ttf, std::string name, std::string& error);
  // The font shipped in content/fonts (DejaVu Sans), loaded once. When it cannot be read, one
  // line is logged and an empty font (no glyphs; texts draw nothing) stands in.
  static std::shared_ptr<Font> defaultFont();
  // Where defaultFont() reads from (before its first use); content/fonts/DejaVuSans.ttf otherwise.
  static void setDefaultFontPath(std::string path);

  // The atlas for a pixel size (clamped to 4..256), baked on first use.
  const FontAtlas& atlas(int pixelSize) const;
  // Extra advance between two code points at a pixel size (kerning), pixels.
  float kerning(uint32_t a, uint32_t b, int pixelSize) const;

 private:
  struct Impl;
  static bool loadAtlas(FontAtlas& a, uint64_t key);
  static void saveAtlas(const FontAtlas& a, uint64_t key);
  std::unique_ptr<Impl> impl_;
  mutable std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

// Decodes one UTF-8 code point at `i` and advances `i`; malformed bytes give U+FFFD.
uint32_t decodeUtf8(const std::string& s, size_t& i);
// Appends code point `c` to `s` as UTF-8.
void appendUtf8(std::string& s, uint32_t c);

}  // namespace orca
