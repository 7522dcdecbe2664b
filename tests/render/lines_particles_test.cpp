// Line renderers and particle systems on a real GL context.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

// Draws lines and a particle at known world positions, then projects world points through the
// camera to find the pixels to check. Points on the shape must have its colour and points beside
// it the background's.
struct Lines : orca::testing::GlTest {
  // The picture's pixel where a world point lands.
  Color at(const Picture& img, Camera* cam, vec3 world) {
    vec3 s = cam->worldToScreenPoint(world);
    // Screen points count y from the bottom and picture rows from the top, so y = 0 maps to the
    // last row.
    return img.pixel(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
  }
};

}  // namespace

TEST_F(Lines, ALineRendererDrawsWhereItsPointsAre) {
  struct Case {
    bool worldSpace;
    vec3 objectPosition;
    vec3 offset;  // where the line lands relative to its positions
  };
  // In world space the object's own position is ignored; in local space its y of 1 lifts the whole
  // line by 1.
  for (const Case& c : {Case{true, {0, 3, 0}, {0, 0, 0}}, Case{false, {0, 1, 0}, {0, 1, 0}}}) {
    SCOPED_TRACE(c.worldSpace);
    // Starts each case with an empty scene, so the previous line and camera cannot affect the
    // picture.
    TearDown();
    SetUp();
    Camera* cam = camera();
    GameObject* o = engine_->createObject("Line");
    o->transform().setPosition(c.objectPosition);
    auto* line = o->addComponent<LineRenderer>();
    line->useWorldSpace = c.worldSpace;
    line->setPositionCount(3);
    line->setPosition(0, {-2, 0, 6});
    line->setPosition(1, {0, -1, 6});
    line->setPosition(2, {2, 0, 6});
    line->setWidth(0.25f, 0.25f);
    line->setColors(kYellow, kYellow);
    Picture img = frame();
    // These lie on the two segments; at x = -1, for example, halfway from (-2, 0) to (0, -1), y is
    // -0.5.
    for (vec3 p : {vec3(-1.9f, -0.05f, 6), vec3(-1, -0.5f, 6), vec3(0, -1, 6), vec3(1.5f, -0.25f, 6)})
      EXPECT_TRUE(colorNear(at(img, cam, p + c.offset), kYellow)) << p.x << "," << p.y;
    for (vec3 p : {vec3(0, 0.5f, 6), vec3(-1, -1.5f, 6), vec3(0, -2, 6)})
      EXPECT_TRUE(colorNear(at(img, cam, p + c.offset), kBlack)) << p.x << "," << p.y;
  }
}

TEST_F(Lines, WidthAndColourBlendFromStartToEnd) {
  Camera* cam = camera();
  auto* line = engine_->createObject("Line")->addComponent<LineRenderer>();
  line->positions = {{-2, 0, 6}, {2, 0, 6}};
  line->setWidth(0.05f, 1.0f);
  line->setColors({1, 0, 0, 1}, {0, 0, 1, 1});
  Picture img = frame();
  // At x = -1.8 the line is about 0.1 wide, so 0.3 above its middle is outside; at 1.8 it is about
  // 0.95 wide and covers that height.
  EXPECT_TRUE(colorNear(at(img, cam, {-1.8f, 0.3f, 6}), kBlack));  // thin at the start
  Color end = at(img, cam, {1.8f, 0.3f, 6});                        // wide at the end
  EXPECT_GT(end.b, 0.8f);
  EXPECT_LT(end.r, 0.2f);
}

TEST_F(Lines, ParticlesDrawWhereTheyAre) {
  Camera* cam = camera();
  GameObject* o = engine_->createObject("Particles");
  o->transform().setPosition({1, 0, 6});
  auto* ps = o->addComponent<ParticleSystem>();
  // No emission, speed or spread: the single particle emitted below stays at the object's
  // position.
  ps->emissionRate = 0;
  ps->startSpeed = 0;
  ps->startSize = 1.5f;
  ps->startColor = {0, 1, 0, 1};
  ps->shapeRadius = 0;
  ps->emit(1);
  Picture img = frame();
  Color c = at(img, cam, {1, 0, 6});
  EXPECT_GT(c.g, 0.8f);
  EXPECT_TRUE(colorNear(at(img, cam, {-1, 0, 6}), kBlack));
  ps->stop(true);
  EXPECT_TRUE(colorNear(at(frame(), cam, {1, 0, 6}), kBlack));
}
