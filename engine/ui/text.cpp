/*
 * Measures and draws a string through layoutText(), which does the line breaking and placing. The
 * preferred sizes are measured in canvas units, while populate() lays out in screen pixels and
 * divides the quads back by the scale factor. Both start from effectiveFontSize(), which may
 * search for the largest size that fits. That search and the last drawn layout are cached, since
 * either would otherwise be repeated on each call.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_layout.hpp"

namespace orca {

Text::Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

// A default font must be available when none is set, as the result is dereferenced.
const Font& Text::fontOrDefault() const { return font ? *font : *Font::defaultFont(); }

// ---- measuring ------------------------------------------------------------------------

float Text::preferredWidth() {
  TextLayoutSettings s;
  s.pixelSize = effectiveFontSize();
  s.lineSpacing = lineSpacing;
  s.wrap = false;
  s.truncate = false;
  return layoutText(fontOrDefault(), text, s).width;
}

float Text::preferredHeight() {
  TextLayoutSettings s;
  s.pixelSize = effectiveFontSize();
  s.lineSpacing = lineSpacing;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  // Truncation must be off, or the height would be that of the lines that fit rather than of the
  // whole text.
  s.truncate = false;
  s.width = rectTransform().rect().width;
  return layoutText(fontOrDefault(), text, s).height;
}

int Text::effectiveFontSize() {
  if (!resizeTextForBestFit) return fontSize;
  vec2 size = rectSize(rectTransform().rect());
  if (fit_.text == text && fit_.size == size && fit_.fontSize == fontSize && fit_.minSize == resizeTextMinSize &&
      fit_.maxSize == resizeTextMaxSize)
    return fit_.result;
  // Keeps the search range valid: at least one pixel, and hi not below lo.
  int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
  TextLayoutSettings s;
  s.lineSpacing = lineSpacing;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = true;
  s.width = size.x;
  s.height = size.y;
  auto fits = [&](int px) {
    s.pixelSize = px;
    TextLayout l = layoutText(fontOrDefault(), text, s);
    // layoutText() checks line widths against the box only when wrapping, so unwrapped text needs
    // its own width test.
    return l.fits && (s.wrap || l.width <= size.x + 0.01f);
  };
  // Binary search for the largest size that fits, taking it that smaller sizes fit whenever a
  // larger one does. The midpoint rounds up because lo = mid must make progress: with 10 and 11
  // left, rounding down would try 10 forever. If no size fits, the result is the lower limit.
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  fit_ = {text, size, fontSize, resizeTextMinSize, resizeTextMaxSize, lo};
  return lo;
}

// ---- drawing --------------------------------------------------------------------------

void Text::populate(DrawList& out, const DrawContext& ctx) {
  if (text.empty()) return;
  const Rect& r = ctx.rect;
  float sf = ctx.scaleFactor > 0 ? ctx.scaleFactor : 1.0f;
  const Font& f = fontOrDefault();
  TextLayoutSettings s;
  // Glyphs are laid out at their real screen size: size 14 at scale 1.5 gives 21 pixels.
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(effectiveFontSize()) * sf)));
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.width = r.width * sf;
  s.height = r.height * sf;
  // The settings hold the scaled size and box, so a change of scale or rectangle also forces a new
  // layout.
  if (drawn_.font != &f || !(drawn_.settings == s) || drawn_.text != text)
    drawn_ = {text, s, &f, layoutText(f, text, s)};
  const TextLayout& layout = drawn_.layout;
  // Must be the same pixel size as the layout, whose glyph uvs point into this atlas.
  const FontAtlas& atlas = f.atlas(s.pixelSize);
  // Whole screen pixels for the box's corner keep the glyphs sharp.
  vec2 corner = vec2(ctx.toScreen * vec4(r.x, r.y, 0, 1));
  // A corner at 10.3 pixels moves by -0.3, which at scale 1.5 is -0.2 canvas units.
  vec2 snap = (glm::round(corner) - corner) / sf;
  Color c = drawColor(ctx.alpha);
  for (const LaidGlyph& g : layout.glyphs) {
    Rect local{r.x + snap.x + g.quad.x / sf, r.y + snap.y + g.quad.y / sf, g.quad.width / sf, g.quad.height / sf};
    addRectQuad(out, ctx, local, g.uv, c, nullptr, &atlas, &gameObject());
  }
}

// ---- description ----------------------------------------------------------------------

void describe_Text() {
  describeEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                          {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
                                          {"LowerCenter", 7}, {"LowerRight", 8}});
  describeEnum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
  describeEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
  describe<Text>("Text")
      .base<Graphic>()
      .field<&Text::font>("font")
      .field<&Text::text>("text")
      .field<&Text::fontSize>("fontSize")
      .field<&Text::lineSpacing>("lineSpacing")
      .field<&Text::alignment>("alignment")
      .field<&Text::horizontalOverflow>("horizontalOverflow")
      .field<&Text::verticalOverflow>("verticalOverflow")
      .field<&Text::resizeTextForBestFit>("resizeTextForBestFit")
      .field<&Text::resizeTextMinSize>("resizeTextMinSize")
      .field<&Text::resizeTextMaxSize>("resizeTextMaxSize");
}

}  // namespace orca
