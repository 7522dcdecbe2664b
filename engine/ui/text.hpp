// A UI text: its string, font, size, colour, alignment and wrapping. The string is `text`;
// code reads and writes it directly.
#pragma once
#include <string>

#include "engine/core/asset.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Text : public Graphic {
 public:
  Text();

  AssetPtr<Font> font;  // none: the default font
  std::string text;
  int fontSize = 14;    // canvas units
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Shrinks (or grows) the size between the two limits so the text fits its rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The size the text needs unwrapped (width) and wrapped in its rectangle's width (height),
  // canvas units.
  float preferredWidth();
  float preferredHeight();
  // The font size actually used after best fit.
  int effectiveFontSize();

  void populate(DrawList& out, const DrawContext& ctx) override;

 private:
  const Font& fontOrDefault() const;
  struct FitCache {
    std::string text;
    vec2 size{-1};
    int fontSize = 0, minSize = 0, maxSize = 0, result = 0;
  };
  FitCache fit_;
  // The last layout drawn, kept while nothing that shapes it changes.
  struct LayoutCache {
    std::string text;
    TextLayoutSettings settings;
    const Font* font = nullptr;
    TextLayout layout;
  };
  LayoutCache drawn_;
};

}  // namespace orca
