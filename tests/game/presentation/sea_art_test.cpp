/*
 * Checks generated sea pictures and meshes by measurable properties, with no stored reference
 * pictures: where the wet pixels of a drop field lie, whether a caustic field joins at its edges,
 * which texture requests are refused, and which way triangles face. Two helpers boil a field or a
 * mesh down to one number, a share of wet pixels or a count of wrongly turned faces, and the tests
 * hold that number against a bound. The texture test goes through the asset loader by name, so it
 * depends on the fixture having registered the render and game types first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/mesh.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "game/presentation/scenery_mesh.hpp"
#include "game/presentation/underwater_art.hpp"
#include "game/register_game.hpp"

namespace game::art {
namespace {

using orca::vec3;

struct SeaArt : ::testing::Test {
  SeaArt() {
    // A function-local static is initialised once per process, so the first test registers the
    // types and later ones skip it.
    static bool registered = (orca::registerRender(), game::registerGame(), true);
    (void)registered;
  }
};

// Share of the field's wet pixels that lie within a quarter of the size of a corner.
float cornerShare(const std::vector<float>& h, int size) {
  int wet = 0, corner = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (h[static_cast<size_t>(y * size + x)] <= 0) continue;
      ++wet;
      const int dx = std::min(x, size - 1 - x), dy = std::min(y, size - 1 - y);
      // The integer division sets the corner squares: at size 128 they are 32 wide, x from 0 to 31
      // and from 96 to 127. The four together cover a quarter of the picture, so evenly spread
      // drops score about 0.25.
      corner += dx < size / 4 && dy < size / 4;
    }
  // A dry field gives 0 instead of a division by zero.
  return wet ? static_cast<float>(corner) / wet : 0;
}

TEST_F(SeaArt, CornerDropsGatherInTheCornersAndSplatteredOnesSpreadOut) {
  const int size = 128;
  auto corner = dropHeights(DropPattern::Corner, size, 80, 3);
  auto splatter = dropHeights(DropPattern::Splatter, size, 80, 3);
  for (auto* h : {&corner, &splatter})
    for (float v : *h) ASSERT_TRUE(v >= 0 && v <= 1);
  // Against the even share of 0.25, 0.6 demands real gathering, while 0.45 leaves the splatter
  // room for chance clumps.
  EXPECT_GT(cornerShare(corner, size), 0.6f);
  EXPECT_LT(cornerShare(splatter, size), 0.45f);
  EXPECT_EQ(dropHeights(DropPattern::Corner, size, 80, 3), corner);  // the same seed, the same drops
  EXPECT_NE(dropHeights(DropPattern::Corner, size, 80, 4), corner);
}

TEST_F(SeaArt, TheCausticPatternTilesAcrossItsEdges) {
  const int size = 96;
  auto c = causticPattern(size, 4, 2);
  float edgeJump = 0, innerJump = 0;
  for (int y = 0; y < size; ++y) {
    // Columns 0 and 95 become neighbours when the picture repeats, so their difference, summed
    // over the rows, measures the seam. Columns 40 and 41 give the ordinary difference between
    // neighbours.
    edgeJump += std::abs(c[static_cast<size_t>(y * size)] - c[static_cast<size_t>(y * size + size - 1)]);
    innerJump += std::abs(c[static_cast<size_t>(y * size + 40)] - c[static_cast<size_t>(y * size + 41)]);
  }
  // The added 1 keeps the bound usable if the two inner columns happen to be almost equal.
  EXPECT_LT(edgeJump, innerJump * 2.0f + 1.0f);
  float lo = 1, hi = 0;
  for (float v : c) lo = std::min(lo, v), hi = std::max(hi, v);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_GT(hi, 0.9f);
}

TEST_F(SeaArt, TextureGeneratorsMakeTheirPicturesAndRefuseBadParameters) {
  orca::LoadErrors errors;
  // Loading succeeds although BadDrops has a bad pattern and a bad size: parameters are judged
  // when the picture is generated. That is why get returns nothing for it and the reasons come out
  // of generateAll.
  ASSERT_TRUE(orca::Assets::loadText(R"(
- {kind: texture, name: TestDrops, generator: waterdrops, parameters: {pattern: splatter, map: relief, size: 64, seed: 2}}
- {kind: texture, name: TestCaustics, generator: caustics, parameters: {size: 32, cells: 3}}
- {kind: texture, name: BadDrops, generator: waterdrops, parameters: {pattern: rain, size: 4}}
)", "test.yaml", errors));
  auto drops = orca::Assets::get<orca::Texture>("TestDrops");
  ASSERT_TRUE(drops);
  EXPECT_EQ(drops->width(), 64);
  auto caustics = orca::Assets::get<orca::Texture>("TestCaustics");
  ASSERT_TRUE(caustics);
  EXPECT_EQ(caustics->wrap, orca::WrapMode::Repeat);
  EXPECT_FALSE(orca::Assets::get<orca::Texture>("BadDrops"));
  orca::LoadErrors all;
  orca::Assets::generateAll(all);
  std::string text;
  for (auto& e : all) text += e.str() + "\n";
  // Both messages are expected from the one entry, so the generator must not stop at its first bad
  // parameter.
  EXPECT_NE(text.find("'rain' is not one of corner, splatter"), std::string::npos) << text;
  EXPECT_NE(text.find("4 is not a texture size"), std::string::npos) << text;
}

// Faces whose front looks away from where they should (down for floors, in for solids).
int facesAgainst(const orca::Mesh& m, const std::function<vec3(vec3)>& outward) {
  int bad = 0;
  const auto& idx = m.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    vec3 a = m.positions()[idx[i]], b = m.positions()[idx[i + 1]], c = m.positions()[idx[i + 2]];
    // The cross product gives the front of a counter-clockwise triangle: (0,0,0), (0,0,1), (1,0,0)
    // yields (0,1,0), facing up. The wanted direction is asked for at the triangle's centre. A
    // triangle with no area gives 0 and is not counted.
    bad += glm::dot(glm::cross(b - a, c - a), outward((a + b + c) / 3.0f)) < 0;
  }
  return bad;
}

TEST_F(SeaArt, SceneryMeshesFaceOutwardsAndStandWhereTheirScenesExpect) {
  FloorParams fp;
  fp.size = 60, fp.subdivisions = 12;
  auto floor = seaFloor(fp);
  EXPECT_EQ(floor->validate(), "");
  EXPECT_EQ(facesAgainst(*floor, [](vec3) { return vec3(0, 1, 0); }), 0);
  EXPECT_GT(floorHeight(fp, 29, 29), floorHeight(fp, 0, 0) + fp.rim * 0.5f);  // the rim rises at the edge

  auto r = rock({});
  EXPECT_EQ(facesAgainst(*r, [](vec3 p) { return p; }), 0);
  auto ringMesh = ring({});
  // Subtracting the nearest point of a circle of radius 2 in the xy plane leaves the direction out
  // of the tube. At (2.25, 0, 0) that is (0.25, 0, 0), and at (1.75, 0, 0) it is (-0.25, 0, 0),
  // into the hole, where the centre itself would be a wrong guide.
  EXPECT_EQ(facesAgainst(*ringMesh, [](vec3 p) { return p - glm::normalize(vec3(p.x, p.y, 0)) * 2.0f; }), 0);
  ringMesh->recalculateBounds();
  // Extents are half sizes: the circle's radius 2 plus a tube radius of 0.25.
  EXPECT_NEAR(ringMesh->bounds().extents.x, 2.25f, 0.01f);

  auto k = kelp({});
  k->recalculateBounds();
  EXPECT_NEAR(k->bounds().min().y, 0.0f, 0.01f);  // grows up from its foot
  auto b = boat({});
  b->recalculateBounds();
  EXPECT_LT(b->bounds().min().y, 0.0f);  // the hull reaches below the waterline
  EXPECT_NEAR(b->bounds().extents.z, 3.0f, 0.01f);
  for (auto* m : {floor.get(), r.get(), ringMesh.get(), k.get(), b.get()}) EXPECT_EQ(m->validate(), "");
}

}  // namespace
}  // namespace game::art
