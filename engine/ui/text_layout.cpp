/*
 * Turns a UTF-8 string into positioned glyph quads. The text is decoded and split at newlines into
 * paragraphs, each paragraph is broken into lines, and surplus lines are cut before any glyph is
 * placed. Widths are measured with the same advances and kerning that later move the pen, so
 * breaking, alignment and drawing agree.
 */
#include "engine/ui/text_layout.hpp"

#include <cmath>

namespace orca {
namespace {

struct Line {
  std::vector<uint32_t> cps;
  float width = 0;
};

// A prev of 0 means the start of a line, where there is nothing to kern against.
float advanceOf(const Font& font, const FontAtlas& atlas, uint32_t prev, uint32_t c) {
  float k = prev ? font.kerning(prev, c, atlas.pixelSize) : 0.0f;
  return atlas.glyph(c).advance + k;
}

float widthOf(const Font& font, const FontAtlas& atlas, const std::vector<uint32_t>& cps) {
  float w = 0;
  uint32_t prev = 0;
  for (uint32_t c : cps) w += advanceOf(font, atlas, prev, c), prev = c;
  return w;
}

// Breaks one paragraph (no newlines) into lines no wider than `width`.
void breakParagraph(const Font& font, const FontAtlas& atlas, const std::vector<uint32_t>& para, bool wrap,
                    float width, std::vector<Line>& out) {
  if (!wrap || width <= 0) {
    out.push_back({para, widthOf(font, atlas, para)});
    return;
  }
  Line line;
  size_t i = 0;
  while (i < para.size()) {
    // The next word, with the spaces before it.
    size_t j = i;
    while (j < para.size() && para[j] == ' ') ++j;
    while (j < para.size() && para[j] != ' ') ++j;
    // The word carries its leading spaces, so joining it to the line keeps them. With 10-pixel
    // characters and a width of 35, "aaa" fits, "aaa bb" needs 60, and "bb" opens the next line
    // without its space.
    std::vector<uint32_t> word(para.begin() + static_cast<long>(i), para.begin() + static_cast<long>(j));
    std::vector<uint32_t> joined = line.cps;
    joined.insert(joined.end(), word.begin(), word.end());
    float w = widthOf(font, atlas, joined);
    // An empty line has to take the word whatever its width; otherwise the same word would be
    // retried forever.
    if (w <= width + 0.01f || line.cps.empty()) {
      if (w > width + 0.01f) {
        // A word longer than the line: break it between characters.
        std::vector<uint32_t> part;
        for (uint32_t c : word) {
          part.push_back(c);
          // Leaves at least one character on a line, even in a box narrower than that character.
          // At 10 pixels each and a width of 35, eight characters split 3, 3 and 2.
          if (part.size() > 1 && widthOf(font, atlas, part) > width + 0.01f) {
            part.pop_back();
            out.push_back({part, widthOf(font, atlas, part)});
            part = {c};
          }
        }
        // The remainder stays open, so the next word can still join it.
        line.cps = part;
      } else {
        line.cps = std::move(joined);
      }
      i = j;
      continue;
    }
    out.push_back({line.cps, widthOf(font, atlas, line.cps)});
    line.cps.clear();
    while (i < para.size() && para[i] == ' ') ++i;  // a wrapped line drops its leading spaces
  }
  if (!line.cps.empty() || out.empty()) out.push_back({line.cps, widthOf(font, atlas, line.cps)});
}

std::string encode(const std::vector<uint32_t>& cps) {
  std::string s;
  for (uint32_t c : cps) appendUtf8(s, c);
  return s;
}

}  // namespace

TextLayout layoutText(const Font& font, const std::string& text, const TextLayoutSettings& s) {
  TextLayout out;
  const FontAtlas& atlas = font.atlas(s.pixelSize);
  std::vector<Line> lines;
  std::vector<uint32_t> para;
  for (size_t i = 0; i < text.size();) {
    uint32_t c = decodeUtf8(text, i);
    // Dropping carriage returns makes "\r\n" a single line break.
    if (c == '\r') continue;
    if (c == '\n') {
      breakParagraph(font, atlas, para, s.wrap, s.width, lines);
      para.clear();
      continue;
    }
    para.push_back(c == '\t' ? ' ' : c);
  }
  // The last paragraph has no newline to end it.
  breakParagraph(font, atlas, para, s.wrap, s.width, lines);

  float lineHeight = atlas.lineHeight() * s.lineSpacing;
  if (s.truncate) {
    // Half a pixel of slack absorbs rounding: a height of 59.6 still holds three lines of 20.
    size_t fit = lineHeight > 0 ? static_cast<size_t>(std::floor((s.height + 0.5f) / lineHeight)) : lines.size();
    if (fit < lines.size()) {
      lines.resize(fit);
      out.fits = false;
    }
  }
  // Relies on the order of TextAnchor, three columns per row: 5 (MiddleRight) gives column 2, row
  // 1.
  int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  out.height = lineHeight * static_cast<float>(lines.size());
  // The top edge of the text, y up: for 40 pixels of text in a box of 100 it is 100, 70 or 40.
  float top = row == 0 ? s.height : row == 1 ? (s.height + out.height) * 0.5f : out.height;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    out.width = std::max(out.width, line.width);
    if (s.wrap && s.width > 0 && line.width > s.width + 0.01f) out.fits = false;
    out.lines.push_back(encode(line.cps));
    float x = col == 0 ? 0 : col == 1 ? (s.width - line.width) * 0.5f : s.width - line.width;
    x = std::round(x);
    // Whole pixels keep glyphs sharp. With top 100, line height 20 and ascent 15, the second
    // baseline is at 65.
    float baseline = std::round(top - static_cast<float>(n) * lineHeight - atlas.ascent);
    uint32_t prev = 0;
    for (uint32_t c : line.cps) {
      x += prev ? font.kerning(prev, c, atlas.pixelSize) : 0.0f;
      const Glyph& g = atlas.glyph(c);
      // Glyphs without an area, such as spaces, produce no quad but still advance the pen.
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        float gx = std::round(x + g.x0);
        out.glyphs.push_back({{gx, baseline + g.y0, g.x1 - g.x0, g.y1 - g.y0}, g.uv});
      }
      x += g.advance;
      prev = c;
    }
  }
  return out;
}

}  // namespace orca
