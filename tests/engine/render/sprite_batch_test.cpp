#include <gtest/gtest.h>

#include "engine/render/sprite_batch.hpp"

using namespace orca;

namespace {
bool near(vec2 a, vec2 b) { return glm::length(a - b) < 1e-4f; }
}  // namespace

TEST(SpriteBatch, QuadsBatchWhileTextureAndClipStayTheSame) {
  Texture a(2, 2), b(2, 2);
  SpriteBatch batch;
  batch.begin(100, 50);
  batch.draw({0, 0, 10, 10}, {0, 0, 1, 1}, &a);
  batch.draw({10, 0, 10, 10}, {0, 0, 1, 1}, &a);
  batch.draw({20, 0, 10, 10}, {0, 0, 1, 1}, &b);
  batch.fill({0, 0, 5, 5}, {1, 0, 0, 1});
  batch.fill({5, 0, 5, 5}, {1, 0, 0, 1});
  batch.pushClip({0, 0, 20, 20});
  batch.fill({0, 0, 5, 5}, {1, 0, 0, 1});
  batch.popClip();
  batch.end();
  EXPECT_EQ(batch.vertices().size(), 6u * 6);
  EXPECT_EQ(batch.batches(), 4);  // a, b, flat, flat clipped
}

TEST(SpriteBatch, CornersAndUvsFollowTheOrigin) {
  struct Case {
    Origin origin;
    float topV;  // the v of the corner at the top of the quad on screen
  };
  for (const Case& c : {Case{Origin::TopLeft, 0.25f}, Case{Origin::BottomLeft, 0.25f}}) {
    SpriteBatch batch;
    batch.begin(100, 100, c.origin);
    batch.draw({10, 20, 30, 40}, {0, 0.25f, 1, 0.5f}, nullptr);
    batch.end();
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(near(v[0].position, {10, 20}));
    EXPECT_TRUE(near(v[2].position, {40, 60}));
    // Vertex 0 is the rect's origin corner: its top edge with top-left, its bottom with bottom-left.
    float v0 = c.origin == Origin::TopLeft ? c.topV : c.topV + 0.5f;
    EXPECT_NEAR(v[0].uv.y, v0, 1e-6);
  }
}

TEST(SpriteBatch, PositiveRotationTurnsCounterClockwiseOnScreen) {
  for (Origin o : {Origin::TopLeft, Origin::BottomLeft}) {
    SpriteBatch batch;
    batch.begin(100, 100, o);
    batch.draw({40, 40, 20, 20}, {0, 0, 1, 1}, nullptr, {}, 90);
    batch.end();
    // The origin corner (left edge, rect.y) ends up on the right, at the same screen side.
    const vec2 p = batch.vertices()[0].position;
    EXPECT_TRUE(near(p, o == Origin::TopLeft ? vec2(40, 60) : vec2(60, 40))) << p.x << "," << p.y;
  }
}

TEST(SpriteBatch, NestedClipsIntersectAndOddTriangleCountsAreTrimmed) {
  SpriteBatch batch;
  batch.begin(100, 100);
  batch.pushClip({0, 0, 50, 50});
  batch.pushClip({25, 25, 50, 50});
  SpriteVertex tri[4] = {};
  batch.drawTriangles(tri, 4, nullptr);
  batch.popClip();
  batch.popClip();
  batch.popClip();  // one too many: ignored
  batch.end();
  EXPECT_EQ(batch.vertices().size(), 3u);
}
