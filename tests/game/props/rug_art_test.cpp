/*
 * Looks at the rug texture from two sides: rugPixels is called directly and sampled at chosen
 * points, and a YAML asset entry with a bad size is run through the asset store to see the
 * complaint it leaves. The second way goes through static Assets calls, so the fixture ends each
 * test with forgetFiles.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/assets.hpp"
#include "game/props/rug_art.hpp"
#include "tests/game/props/props_fixture.hpp"

using namespace orca;

namespace {

struct RugArt : game::testing::PropsFixture {
  ~RugArt() override { Assets::forgetFiles(); }
};

// Truncates to a pixel, row by row at four bytes each: at size 100, (0.075, 0.5) is x 7, y 50,
// byte 20028. Both u and v must stay below 1.
Color pixelAt(const std::vector<uint8_t>& px, int size, float u, float v) {
  const int x = static_cast<int>(u * size), y = static_cast<int>(v * size);
  const uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace

TEST_F(RugArt, TheBorderStripesAndTheDiamondWearTheBorderColourAndTheRestTheField) {
  const Color border{1, 0, 0, 1}, field{0, 0, 1, 1};
  const int size = 100;
  auto px = game::art::rugPixels(size, border, field);
  ASSERT_EQ(px.size(), static_cast<size_t>(size * size * 4));
  struct Case {
    float u, v;
    Color want;
    const char* where;
  } cases[] = {
      {0.02f, 0.5f, border, "the outer stripe"},   {0.5f, 0.97f, border, "the outer stripe, top"},
      {0.075f, 0.5f, field, "between the stripes"}, {0.1f, 0.5f, border, "the inner stripe"},
      {0.3f, 0.3f, field, "the field"},             {0.5f, 0.68f, border, "the diamond"},
      {0.5f, 0.5f, field, "inside the diamond"},
  };
  // The two colours use only 0 and 1 channels, which bytes 0 and 255 give back exactly, so no
  // tolerance is needed.
  for (const Case& c : cases) EXPECT_EQ(pixelAt(px, size, c.u, c.v), c.want) << c.where;
}

TEST_F(RugArt, AnEntryWithABadSizeNamesIt) {
  LoadErrors errors;
  // The entry must load even with size 4; the message is looked for only after generation.
  ASSERT_TRUE(Assets::loadText("- {kind: texture, name: R, generator: rug, parameters: {size: 4}}\n", "rug.yaml", errors));
  Assets::generateAll(errors);
  std::string all;
  for (auto& e : errors) all += e.str() + "\n";
  EXPECT_NE(all.find("4 is not a texture size"), std::string::npos) << all;
}
