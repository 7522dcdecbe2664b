// Lays a string out in a box: lines broken at spaces (or inside a word too long for a line),
// aligned, and truncated to the box's height when asked. Pixels, y up, from the box's
// bottom-left corner.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/font.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

struct TextLayoutSettings {
  int pixelSize = 14;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;  // drop lines that do not fit the box's height
  float width = 0, height = 0;  // the box, pixels
  bool operator==(const TextLayoutSettings&) const = default;
};

struct LaidGlyph {
  Rect quad;  // pixels, y up, from the box's bottom-left
  Rect uv;    // its part of the atlas
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<std::string> lines;  // the text of each line shown
  float width = 0;   // widest line
  float height = 0;  // lines × line height
  bool fits = true;  // nothing was truncated and, when wrapping, no line is wider than the box
};

TextLayout layoutText(const Font& font, const std::string& text, const TextLayoutSettings& s);

}  // namespace orca
