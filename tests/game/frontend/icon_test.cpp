/*
 * Checks the icon generator at two levels: direct calls to drawIcon(), judged by their pixels, and
 * sprites described in asset text that names the generator.
 */
#include <gtest/gtest.h>

#include "engine/scene/assets.hpp"
#include "engine/ui/sprite.hpp"
#include "game/frontend/icon_sprites.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::art {
namespace {

// Averages the alpha bytes, found at indices 3, 7, 11 and so on; two pixels with alpha 255 and 0
// give 0.5. The buffer must not be empty, since the division would then be 0 by 0.
float coverage(const std::vector<uint8_t>& px) {
  double a = 0;
  for (size_t i = 3; i < px.size(); i += 4) a += px[i] / 255.0;
  return static_cast<float>(a / (px.size() / 4));
}

using Icons = game::testing::FrontendBench;

TEST_F(Icons, EveryShapeFillsPartOfItsSquareAndItsMiddleIsNotItsCorner) {
  for (const std::string& shape : iconShapes()) {
    SCOPED_TRACE(shape);
    IconParams p;
    p.shape = shape;
    p.size = 48;
    auto px = drawIcon(p);
    // This also guards coverage(), which needs at least one pixel.
    ASSERT_EQ(px.size(), 48u * 48u * 4u);
    float c = coverage(px);
    EXPECT_GT(c, 0.03f);
    EXPECT_LT(c, 0.9f);
    EXPECT_EQ(px[3], 0);  // the top-left corner stays clear
    p.hasBackground = true;
    EXPECT_GT(coverage(drawIcon(p)), 0.8f);
  }
}

TEST_F(Icons, AnUnknownShapeOrSizeDrawsNothingAndTheGeneratorSaysWhy) {
  IconParams p;
  p.shape = "kraken";
  EXPECT_TRUE(drawIcon(p).empty());
  p.shape = "star";
  p.size = 4;
  EXPECT_TRUE(drawIcon(p).empty());

  orca::LoadErrors errors;
  // One bad sprite doesn't fail the whole load: the call succeeds, GoodStar exists, BadIcon is
  // absent, and the reason is in the log.
  ASSERT_TRUE(orca::Assets::loadText(R"(
- {kind: sprite, name: GoodStar, generator: icon, parameters: {shape: star, size: 32, color: "#ffd23c"}}
- {kind: sprite, name: BadIcon, generator: icon, parameters: {shape: kraken}}
)", "icons.yaml", errors));
  auto good = orca::Assets::get<orca::Sprite>("GoodStar");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->textureSize, orca::vec2(32, 32));
  EXPECT_FALSE(orca::Assets::get<orca::Sprite>("BadIcon"));
  EXPECT_TRUE(loggedContains("'kraken' is not one of"));
}

}  // namespace
}  // namespace game::art
