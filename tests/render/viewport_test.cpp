// Camera viewport rectangles on a real GL context: a minimap camera in a corner over the main
// view, split views, empty and out-of-range rectangles, passes inside a rectangle, and the
// screen-point conversions that follow the rectangle.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

struct Viewports : orca::testing::GlTest {
  // A second camera clearing to `color` into `rect`, drawn after the main one.
  Camera* inset(Rect rect, Color color, float depth = 1) {
    GameObject* o = engine_->createObject("Inset camera");
    auto* c = o->addComponent<Camera>();
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = color;
    c->depth = depth;
    c->rect = rect;
    return c;
  }
  // The picture's pixel at a point given 0..1 from the bottom-left (as viewports are).
  static Color at(const Picture& img, float u, float v) {
    return img.pixel(static_cast<int>(u * img.width), static_cast<int>((1 - v) * img.height));
  }
};

struct InvertPass : ImageEffect {
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::find("Hidden/Invert"), "invert");
  void onRenderImage(RenderTexture& src, RenderTexture& dst) override { Graphics::blit(src, dst, *material); }
};

}  // namespace

TEST_F(Viewports, AMinimapInTheCornerCoversOnlyItsRectangle) {
  camera({0, 0, 0}, kRed);
  inset({0.75f, 0.75f, 0.25f, 0.25f}, kGreen);
  Picture img = frame();
  EXPECT_TRUE(colorNear(at(img, 0.9f, 0.9f), kGreen));   // inside the corner
  EXPECT_TRUE(colorNear(at(img, 0.5f, 0.5f), kRed));     // the main view
  EXPECT_TRUE(colorNear(at(img, 0.7f, 0.9f), kRed));     // just left of it
  EXPECT_TRUE(colorNear(at(img, 0.9f, 0.7f), kRed));     // just below it
}

TEST_F(Viewports, SplitViewsEachDrawTheirHalfWithTheirOwnAspect) {
  Camera* left = camera({0, 0, 0}, kRed);
  left->rect = {0, 0, 0.5f, 1};
  Camera* right = inset({0.5f, 0, 0.5f, 1}, kBlue, 0);
  cube({0, 0, 5}, kGreen);
  Picture img = frame();
  EXPECT_EQ(left->pixelWidth(), kWidth / 2);
  EXPECT_FLOAT_EQ(right->aspect(), (kWidth / 2.0f) / kHeight);
  EXPECT_TRUE(colorNear(at(img, 0.05f, 0.5f), kRed));
  EXPECT_TRUE(colorNear(at(img, 0.95f, 0.5f), kBlue));
  EXPECT_TRUE(colorNear(at(img, 0.25f, 0.5f), kGreen));  // the cube in the middle of each half
  EXPECT_TRUE(colorNear(at(img, 0.75f, 0.5f), kGreen));
}

TEST_F(Viewports, EmptyOrOutOfRangeRectanglesAreClampedToTheTarget) {
  struct Case {
    const char* what;
    Rect rect;
    PixelRect expect;
  };
  const Case cases[] = {
      {"whole", {0, 0, 1, 1}, {0, 0, kWidth, kHeight}},
      {"past the right edge", {0.5f, 0, 1, 1}, {kWidth / 2, 0, kWidth / 2, kHeight}},
      {"below the bottom", {0, -0.5f, 1, 1}, {0, 0, kWidth, kHeight / 2}},
      {"zero width", {0.2f, 0.2f, 0, 0.5f}, {kWidth / 5, kHeight / 5, 0, kHeight / 2}},
      {"negative size", {0.5f, 0.5f, -0.3f, 0.2f}, {kWidth / 2, kHeight / 2, 0, kHeight / 5}},
  };
  Camera* cam = camera({0, 0, 0}, kRed);
  for (const Case& c : cases) {
    cam->rect = c.rect;
    const PixelRect r = cam->pixelRect();
    EXPECT_EQ(r, c.expect) << c.what << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
  // An empty camera draws nothing at all: what no camera covers stays black.
  cam->rect = {0.2f, 0.2f, 0, 0.5f};
  Picture img = frame();
  EXPECT_TRUE(colorNear(at(img, 0.2f, 0.4f), {0, 0, 0, 1}));
  EXPECT_EQ(render_->stats().cameras, 0);
}

TEST_F(Viewports, PassesOfAnInsetCameraStayInsideItsRectangle) {
  camera({0, 0, 0}, kRed);
  Camera* mini = inset({0, 0, 0.5f, 0.5f}, kRed);
  mini->gameObject().addComponent<InvertPass>();
  Picture img = frame();
  EXPECT_TRUE(colorNear(at(img, 0.25f, 0.25f), kCyan));  // inverted inside
  EXPECT_TRUE(colorNear(at(img, 0.75f, 0.75f), kRed));   // untouched outside
  EXPECT_TRUE(colorNear(at(img, 0.75f, 0.25f), kRed));
}

TEST_F(Viewports, ScreenPointsAreOffsetByTheRectangle) {
  Camera* mini = camera({0, 0, 0}, kRed);
  mini->rect = {0.5f, 0.5f, 0.5f, 0.5f};
  const vec3 ahead = mini->worldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(ahead.x, kWidth * 0.75f, 0.01f);
  EXPECT_NEAR(ahead.y, kHeight * 0.75f, 0.01f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  const vec3 back = mini->screenToWorldPoint(ahead);
  EXPECT_NEAR(glm::length(back - vec3(0, 0, 10)), 0, 1e-3f);
  const ViewRay ray = mini->screenPointToRay({kWidth * 0.75f, kHeight * 0.75f});
  EXPECT_NEAR(glm::length(ray.direction - vec3(0, 0, 1)), 0, 1e-4f);
}
