// The render scale on a real GL context: the world drawn into a smaller picture, its passes (the
// last one too) kept at that size and the result stretched over the camera's rectangle by a
// plain copy, cameras with their own target kept at full size, and the overlays at the window's
// size.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/render_scale.hpp"
#include "engine/render/texture.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

// A pass that copies the picture and notes the sizes it was handed.
struct SizeProbe : ImageEffect {
  int sourceW = 0, sourceH = 0, destW = 0, destH = 0;
  void onRenderImage(RenderTexture& src, RenderTexture& dst) override {
    sourceW = src.width();
    sourceH = src.height();
    destW = dst.width();
    destH = dst.height();
    Graphics::blit(src, dst);
  }
};

struct Scaled : orca::testing::GlTest {
  // The picture's pixel at a point given 0..1 from the bottom-left.
  static Color at(const Picture& img, float u, float v) {
    return img.pixel(static_cast<int>(u * (img.width - 1)), static_cast<int>((1 - v) * (img.height - 1)));
  }
};

}  // namespace

TEST_F(Scaled, TheSettingIsKeptInRangeAndStartsAtFullSize) {
  EXPECT_EQ(render_->renderScale(), 1.0f);
  EXPECT_EQ(render_->setRenderScale(0.5f), 0.5f);
  EXPECT_EQ(render_->setRenderScale(0.01f), RenderScale::kMin);
  EXPECT_EQ(render_->setRenderScale(3.0f), 1.0f);
  // Automatic follows the driver this test runs on.
  EXPECT_EQ(render_->setRenderScale(0.0f), RenderScale::resolve(0.0f, render_->rendererName()));
}

TEST_F(Scaled, EveryPassWorksAtTheSmallerSizeAndTheResultFillsTheWholeScreen) {
  render_->setRenderScale(0.5f);
  Camera* cam = camera({0, 0, 0}, kBlue);
  auto* first = cam->gameObject().addComponent<SizeProbe>();
  auto* last = cam->gameObject().addComponent<SizeProbe>();
  cube({0, 0, 5}, kRed);
  Picture img = frame();
  EXPECT_EQ(first->sourceW, kWidth / 2);
  EXPECT_EQ(first->sourceH, kHeight / 2);
  EXPECT_EQ(first->destW, kWidth / 2);
  EXPECT_EQ(last->sourceW, kWidth / 2);
  EXPECT_EQ(last->destW, kWidth / 2);  // the last pass too: a plain copy stretches its result
  EXPECT_EQ(last->destH, kHeight / 2);
  EXPECT_TRUE(colorNear(at(img, 0.5f, 0.5f), kRed));
  for (auto [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}})
    EXPECT_TRUE(colorNear(at(img, u, v), kBlue)) << u << ", " << v;  // stretched to every edge
}

TEST_F(Scaled, AtFullSizeTheLastPassWritesTheScreenItself) {
  render_->setRenderScale(1.0f);
  Camera* cam = camera({0, 0, 0}, kBlue);
  auto* last = cam->gameObject().addComponent<SizeProbe>();
  cube({0, 0, 5}, kRed);
  Picture img = frame();
  EXPECT_EQ(last->destW, kWidth);
  EXPECT_EQ(last->destH, kHeight);
  EXPECT_TRUE(colorNear(at(img, 0.5f, 0.5f), kRed));
}

TEST_F(Scaled, WithoutPassesThePictureIsStretchedOverTheCamerasRectangle) {
  struct Case {
    Rect rect;
    float u, v;
    Color expect;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, 0.5f, 0.5f, kRed},      {{0, 0, 1, 1}, 0.02f, 0.98f, kBlue},
      {{0, 0, 1, 1}, 0.98f, 0.02f, kBlue},   {{0, 0, 0.5f, 1}, 0.25f, 0.5f, kRed},
      {{0, 0, 0.5f, 1}, 0.75f, 0.5f, kBlack}, {{0, 0, 0.5f, 1}, 0.02f, 0.98f, kBlue},
  };
  render_->setRenderScale(0.5f);
  Camera* cam = camera({0, 0, 0}, kBlue);
  cube({0, 0, 5}, kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rect width " << c.rect.width << " at " << c.u << ", " << c.v);
    cam->rect = c.rect;
    EXPECT_TRUE(colorNear(at(frame(), c.u, c.v), c.expect));
  }
}

TEST_F(Scaled, ACameraWithItsOwnTargetDrawsAtTheTargetsFullSize) {
  render_->setRenderScale(0.25f);
  Camera* cam = camera({0, 0, 0}, kGreen);
  cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
  auto* probe = cam->gameObject().addComponent<SizeProbe>();
  frame();
  EXPECT_EQ(probe->sourceW, 64);
  EXPECT_EQ(probe->sourceH, 32);
  EXPECT_EQ(probe->destW, 64);
}

TEST_F(Scaled, OverlaysDrawAtTheWindowsSize) {
  render_->setRenderScale(0.5f);
  camera({0, 0, 0}, kBlue);
  int w = 0, h = 0;
  render_->addOverlay(0, [&](int width, int height) {
    w = width;
    h = height;
  });
  frame();
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
}
