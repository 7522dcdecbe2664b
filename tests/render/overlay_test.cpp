// Overlays and the 2D sprite batch on a real GL context.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/texture.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

// Registers callbacks that draw with a sprite batch, renders a frame and checks pixels just inside
// and outside the expected edges. The callbacks run while frame() renders, not when they are
// added, and they share this one batch, so each must pair begin with end before the next one
// starts. They also capture local variables by reference, which must still exist when the frame is
// rendered.
struct Overlay : orca::testing::GlTest {
  SpriteBatch batch;
  // Picture rows run from the top.
  static int rowFromTop(Origin o, int y) { return o == Origin::TopLeft ? y : kHeight - 1 - y; }
};

std::shared_ptr<Texture> rows() {  // top row red, bottom row blue
  const uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  auto t = Texture::fromPixels(2, 2, px, "rows");
  // Point filtering keeps the two rows from blending, so each half of a stretched quad has one
  // pure colour.
  t->filter = FilterMode::Point;
  return t;
}

}  // namespace

TEST_F(Overlay, RectanglesLandAtTheirPixelsFromEitherOrigin) {
  for (Origin origin : {Origin::TopLeft, Origin::BottomLeft}) {
    SCOPED_TRACE(origin == Origin::TopLeft ? "top-left" : "bottom-left");
    int id = render_->addOverlay(0, [&](int w, int h) {
      EXPECT_EQ(w, kWidth);
      EXPECT_EQ(h, kHeight);
      batch.begin(w, h, origin);
      // Covers x from 10 to 39 and y from 20 to 29, counted from the chosen origin. The probes sit
      // one pixel inside two opposite corners and just beyond the right and far edges.
      batch.fill({10, 20, 30, 10}, kRed);
      batch.end();
    });
    Picture img = frame();
    EXPECT_TRUE(colorNear(img.pixel(11, rowFromTop(origin, 21)), kRed));
    EXPECT_TRUE(colorNear(img.pixel(38, rowFromTop(origin, 28)), kRed));
    EXPECT_TRUE(colorNear(img.pixel(41, rowFromTop(origin, 25)), kBlack));
    EXPECT_TRUE(colorNear(img.pixel(20, rowFromTop(origin, 31)), kBlack));
    // Removed before the next pass of the loop, because the callback refers to this pass's origin.
    render_->removeOverlay(id);
  }
}

TEST_F(Overlay, TheTopOfAUvRectangleIsTheTopOfTheQuadOnScreen) {
  auto tex = rows();
  for (Origin origin : {Origin::TopLeft, Origin::BottomLeft}) {
    SCOPED_TRACE(origin == Origin::TopLeft ? "top-left" : "bottom-left");
    int id = render_->addOverlay(0, [&](int w, int h) {
      batch.begin(w, h, origin);
      batch.draw({0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0, 1, 1}, tex.get(), {1, 1, 1, 1});
      batch.end();
    });
    Picture img = frame();
    // The quad fills the window, so a quarter of the way down (row 30) falls in the texture's top
    // row and three quarters down (row 90) in its bottom row, whichever origin is used.
    EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight / 4), kRed));
    EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight * 3 / 4), kBlue));
    render_->removeOverlay(id);
  }
}

TEST_F(Overlay, ClipRectanglesCutWhatFollows) {
  render_->addOverlay(0, [&](int w, int h) {
    batch.begin(w, h);
    batch.pushClip({0, 0, 50, 50});
    batch.fill({0, 0, 100, 100}, kRed);
    batch.popClip();
    // Lies wholly outside the 50 by 50 clip, so it can appear only if popClip lifted the clip.
    batch.fill({100, 0, 10, 10}, kBlue);
    batch.end();
  });
  Picture img = frame();
  EXPECT_TRUE(colorNear(img.pixel(45, 45), kRed));
  EXPECT_TRUE(colorNear(img.pixel(55, 45), kBlack));
  EXPECT_TRUE(colorNear(img.pixel(45, 55), kBlack));
  EXPECT_TRUE(colorNear(img.pixel(105, 5), kBlue));
}

TEST_F(Overlay, OverlaysRunByOrderAfterTheCameras) {
  camera({0, 0, 0}, kBlue);
  std::vector<int> ran;
  // Added before the overlay of order 1, so the result shows that the order number decides and not
  // the order of adding. Both fill the same square, and the later green covers the red.
  render_->addOverlay(5, [&](int w, int h) {
    ran.push_back(5);
    batch.begin(w, h);
    batch.fill({0, 0, 10, 10}, {0, 1, 0, 1});
    batch.end();
  });
  render_->addOverlay(1, [&](int w, int h) {
    ran.push_back(1);
    batch.begin(w, h);
    batch.fill({0, 0, 10, 10}, kRed);
    batch.end();
  });
  Picture img = frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 5}));
  EXPECT_TRUE(colorNear(img.pixel(5, 5), {0, 1, 0, 1}));
  EXPECT_TRUE(colorNear(img.pixel(50, 50), kBlue));
}

TEST_F(Overlay, AlphaTexturesDrawTheirColourThroughTheirAlpha) {
  const uint8_t a[] = {255, 0, 255, 0};  // opaque left column, clear right column
  // Alpha8 takes one byte per pixel, so four bytes fill the 2 by 2 texture.
  auto tex = Texture::fromPixels(2, 2, a, "glyph", TextureFormat::Alpha8);
  tex->filter = FilterMode::Point;
  render_->addOverlay(0, [&](int w, int h) {
    batch.begin(w, h);
    // Each texture column spans 20 pixels: x = 10 falls in the opaque one and takes the tint,
    // while x = 30 falls in the clear one and keeps the background.
    batch.draw({0, 0, 40, 40}, {0, 0, 1, 1}, tex.get(), kRed);
    batch.end();
  });
  Picture img = frame();
  EXPECT_TRUE(colorNear(img.pixel(10, 20), kRed));
  EXPECT_TRUE(colorNear(img.pixel(30, 20), kBlack));
}

TEST_F(Overlay, AThrowingOverlayIsLoggedAndTheOthersStillRun) {
  // Limits the search below to messages logged from here on, so earlier output cannot satisfy it.
  uint64_t mark = Log::mark();
  bool second = false;
  render_->addOverlay(0, [](int, int) { throw std::runtime_error("broken canvas"); });
  render_->addOverlay(1, [&](int, int) { second = true; });
  frame();
  EXPECT_TRUE(second);
  EXPECT_TRUE(Log::contains("Error in a render overlay: broken canvas", mark));
}

TEST_F(Overlay, ScreenshotsAreWrittenAfterTheNextFrame) {
  camera({0, 0, 0}, kRed);
  auto path = (std::filesystem::temp_directory_path() / "orca_render_screenshot_test.png").string();
  // Clears a file left by an earlier run, which could otherwise be loaded as if this run had
  // written it.
  std::filesystem::remove(path);
  render_->requestScreenshot(path);
  Picture shown = frame();
  std::string error;
  Picture saved = Picture::load(path, error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(saved.width, shown.width);
  // PNG is lossless, so the saved pixels must equal those read back from the same frame exactly.
  EXPECT_EQ(saved.rgba, shown.rgba);
  std::filesystem::remove(path);
  // An unwritable place is reported, not fatal.
  uint64_t mark = Log::mark();
  render_->requestScreenshot("/nonexistent-folder/shot.png");
  frame();
  EXPECT_TRUE(Log::contains("Screenshot failed: cannot write '/nonexistent-folder/shot.png'", mark));
}
