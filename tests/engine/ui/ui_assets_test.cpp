/*
 * Defines sprites and fonts as YAML text and checks what the asset registry makes of them. Loading
 * only records the definitions; an asset is made when get() or generateAll() asks for it, and that
 * is when a bad parameter shows.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;

struct UiAssets : orca::testing::UiFixture {
  // The registry is static and outlives the fixture, so without this one test's definitions would
  // still be there in the next.
  ~UiAssets() override { Assets::clear(); }
  // Every problem the registry finds when it makes all defined assets, one per line.
  static std::string problems() {
    LoadErrors errors;
    Assets::generateAll(errors);
    std::string all;
    for (auto& e : errors) all += e.str() + "\n";
    return all;
  }
};

TEST_F(UiAssets, RoundedSpritesAreDrawnWithBordersOfTheirRadius) {
  LoadErrors errors;
  ASSERT_TRUE(Assets::loadText(R"(
- kind: sprite
  name: Face
  generator: rounded
  parameters: {width: 40, height: 20, radius: 8, color: [1, 0.5, 0, 1]}
)", "ui_assets.yaml", errors));
  auto face = Assets::get<Sprite>("Face");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->border, vec4(8));
  EXPECT_EQ(face->textureSize, vec2(40, 20));
  // The centre of this pixel is about 10.6 from the corner arc's centre at (8, 8), beyond the
  // radius of 8.
  EXPECT_LT(face->texture->getPixel(0, 0).a, 0.1f);   // the corner is cut away
  EXPECT_GT(face->texture->getPixel(20, 10).a, 0.99f);  // the middle is solid
  EXPECT_NEAR(face->texture->getPixel(20, 10).g, 0.5f, 0.01f);
}

TEST_F(UiAssets, BadSpriteAndFontDefinitionsAreErrorsNamingTheEntry) {
  LoadErrors errors;
  // True although all three entries are bad: the text is well formed, and their parameters are not
  // tried yet.
  ASSERT_TRUE(Assets::loadText(R"(
- kind: sprite
  name: Huge
  generator: circle
  parameters: {size: 99999}
- kind: sprite
  name: Orphan
  parameters: {texture: NoSuchTexture}
- kind: font
  name: Missing
  parameters: {file: nowhere.ttf}
)", "ui_assets.yaml", errors));
  EXPECT_FALSE(Assets::get<Sprite>("Huge"));
  EXPECT_FALSE(Assets::get<Sprite>("Orphan"));
  EXPECT_FALSE(Assets::get<Font>("Missing"));
  std::string all = problems();
  EXPECT_NE(all.find("99999x99999 is not a sprite size (1..2048)"), std::string::npos) << all;
  EXPECT_NE(all.find("there is no texture 'NoSuchTexture'"), std::string::npos) << all;
  EXPECT_NE(all.find("cannot read font file"), std::string::npos) << all;
  EXPECT_NE(all.find("ui_assets.yaml"), std::string::npos) << all;
}
