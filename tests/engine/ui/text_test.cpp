/*
 * Covers text from bytes to lines: loading fonts, baking an atlas for each pixel size, decoding
 * UTF-8, laying out lines in a box, and the Text component's best fit. The font and layout tests
 * need no engine; only the best-fit test uses the UI fixture, because Text sits on an object in a
 * canvas.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/text_layout.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;
using Texts = orca::testing::UiFixture;

TEST(Fonts, FilesThatAreMissingOrNotFontsGiveAClearError) {
  std::string error;
  EXPECT_EQ(Font::fromFile("/nonexistent/Title.ttf", error), nullptr);
  EXPECT_EQ(error, "cannot read font file '/nonexistent/Title.ttf'");
  std::string path = ::testing::TempDir() + "/not_a_font.ttf";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // font is read.
  std::ofstream(path) << "this is not a font";
  EXPECT_EQ(Font::fromFile(path, error), nullptr);
  EXPECT_EQ(error, "cannot use font file '" + path + "': it is not a TrueType font");
  EXPECT_EQ(Font::fromMemory({}, "Empty", error), nullptr);
  EXPECT_EQ(error, "font 'Empty' is not a TrueType font");
}

TEST(Fonts, TheShippedFontBakesGlyphsAtEachSize) {
  auto f = Font::defaultFont();
  const FontAtlas& small = f->atlas(14);
  const FontAtlas& big = f->atlas(64);
  // 64 / 14 is about 4.6, so a factor of 4 leaves room for rounding.
  EXPECT_GT(big.glyph('W').advance, small.glyph('W').advance * 4);
  EXPECT_GT(big.lineHeight(), 64);
  EXPECT_EQ(&f->atlas(14), &small);  // baked once
  // Characters outside the baked set draw as '?'.
  EXPECT_EQ(small.glyph(0x4E2D).advance, small.glyph('?').advance);
}

TEST(Fonts, MalformedUtf8DecodesAsReplacementCharacters) {
  // Three faults in a row: a two-byte lead without its continuation, a byte that UTF-8 never uses,
  // and a three-byte sequence cut off after two.
  const std::string bad = std::string("a\xC3") + "\xFF" + "\xE2\x82";
  std::vector<uint32_t> cps;
  // The loop has no step of its own: decodeUtf8 moves i, and must do so on bad bytes too or this
  // would never end.
  for (size_t i = 0; i < bad.size();) cps.push_back(decodeUtf8(bad, i));
  ASSERT_FALSE(cps.empty());
  EXPECT_EQ(cps.front(), 'a');
  for (size_t i = 1; i < cps.size(); ++i) EXPECT_EQ(cps[i], 0xFFFDu);
  size_t at = 0;
  EXPECT_EQ(decodeUtf8("\xE2\x82\xAC", at), 0x20ACu);  // the euro sign
  EXPECT_EQ(at, 3u);
}

TEST(TextLayouts, LinesBreakAtSpacesAlignAndTruncate) {
  const Font& f = *Font::defaultFont();
  TextLayoutSettings s;
  s.pixelSize = 20;
  s.width = 120;
  s.height = 200;
  TextLayout l = layoutText(f, "Eat the fish\nthen swim to the boat", s);
  ASSERT_GE(l.lines.size(), 3u);
  EXPECT_EQ(l.lines[0], "Eat the fish");
  EXPECT_EQ(l.lines[1].substr(0, 4), "then");
  for (auto& line : l.lines) EXPECT_NE(line.front(), ' ');  // wrapped lines drop their leading spaces
  EXPECT_LE(l.width, 120.01f);
  EXPECT_TRUE(l.fits);

  // A word longer than the line breaks between its characters.
  TextLayout longWord = layoutText(f, "Antidisestablishment", s);
  EXPECT_GT(longWord.lines.size(), 1u);

  // Only whole lines that fit the height show.
  s.height = 50;
  TextLayout cut = layoutText(f, "one two three four five six seven eight", s);
  EXPECT_FALSE(cut.fits);
  // The cast drops the fraction, so a line height of 23 would give 50 / 23 = 2 lines.
  EXPECT_EQ(cut.lines.size(), static_cast<size_t>(50 / f.atlas(20).lineHeight()));

  // Right and bottom alignment put the ink against the box's right and bottom edges.
  s.height = 200;
  s.alignment = TextAnchor::LowerRight;
  TextLayout br = layoutText(f, "ok", s);
  // y grows upwards, so the lowest ink is the smallest quad.y, and the search for it starts from a
  // huge value.
  float right = 0, bottom = 1e9f;
  for (auto& g : br.glyphs) right = std::max(right, g.quad.xMax()), bottom = std::min(bottom, g.quad.y);
  EXPECT_NEAR(right, 120, 3);
  // Neither letter of "ok" goes below the baseline, which lies the font's descent above the box's
  // bottom edge.
  EXPECT_NEAR(bottom, -f.atlas(20).descent, 3);
}

TEST_F(Texts, BestFitShrinksTheSizeUntilTheTextFits) {
  GameObject* o = rect(canvas("Canvas"), "Message", {0, 0}, {300, 60});
  Text* t = o->addComponent<Text>();
  t->text = "A rather long message that will not fit at forty";
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 40;
  int size = t->effectiveFontSize();
  EXPECT_LT(size, 40);
  EXPECT_GE(size, 8);
  EXPECT_LE(t->preferredHeight(), 60.5f);
  // The size is worked out again for the new text and returns to the maximum.
  t->text = "Hi";
  EXPECT_EQ(t->effectiveFontSize(), 40);
}
