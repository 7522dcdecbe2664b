// Draws the reference layout with a real GL context (SDL's offscreen driver needs no display)
// and checks the picture: where the button, its label and the half-filled bar land at two
// window sizes. The screenshots are kept in the build folder for a look.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/ui_setup.hpp"
#include "tests/engine/ui/reference_ui.hpp"

using namespace orca;

namespace {

bool near(Color c, Color want) {
  return std::abs(c.r - want.r) < 0.1f && std::abs(c.g - want.g) < 0.1f && std::abs(c.b - want.b) < 0.1f;
}

// The pixel at (x, y) from the bottom-left.
Color at(const Picture& img, float x, float y) {
  return img.pixel(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
}

int brightIn(const Picture& img, const Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (Color c = at(img, static_cast<float>(x), static_cast<float>(y)); c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++n;
  return n;
}

Rect scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

class UiRender : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UiRender, AButtonWithALabelAndAHalfFilledBarDrawWhereTheReferenceLayoutPutsThem) {
  auto [w, h] = GetParam();
  std::string error;
  WindowOptions wo;
  wo.width = w, wo.height = h, wo.hidden = true, wo.vsync = false;
  auto window = Window::open(wo, error);
  ASSERT_TRUE(window) << "no GL context: " << error;
  Engine engine;
  registerUi();
  auto render = RenderSystem::createGL(error);
  ASSERT_TRUE(render) << error;
  RenderSystem* rs = engine.addSystem(std::move(render));
  setupUi(engine, false);
  engine.screen.width = window->drawableWidth();
  engine.screen.height = window->drawableHeight();
  ASSERT_EQ(engine.screen.width, w);

  orca::testing::buildReferenceUi();
  engine.step(1.0f / 60);
  Picture img = rs->readScreen();
  ASSERT_EQ(img.width, w);
  std::string shot = std::string(ORCA_BUILD_DIR) + "/ui_render_" + std::to_string(w) + ".png";
  img.writePng(shot, error);

  const float s = static_cast<float>(w) / 1920.0f;
  const Color green{0, 0.8f, 0, 1}, red{1, 0, 0, 1}, black{0, 0, 0, 1};
  Rect button = scaled(orca::testing::ReferenceUi::buttonRect, s);
  Rect bar = scaled(orca::testing::ReferenceUi::barRect, s);
  // The button's face, just inside its corners, and the background just outside them.
  EXPECT_TRUE(near(at(img, button.x + 3, button.y + 3), green));
  EXPECT_TRUE(near(at(img, button.xMax() - 3, button.yMax() - 3), green));
  EXPECT_TRUE(near(at(img, button.x - 3, button.y + 3), black));
  EXPECT_TRUE(near(at(img, button.xMax() + 3, button.yMax() - 3), black));
  // The label's white strokes are in the middle of the button, none of them beside it.
  EXPECT_GT(brightIn(img, {button.x + button.width * 0.25f, button.y + 2, button.width * 0.5f, button.height - 4}),
            static_cast<int>(200 * s * s));
  EXPECT_EQ(brightIn(img, {button.x + 2, button.y + 2, button.width * 0.12f, button.height - 4}), 0);
  // The bar's left half is red, its right half not drawn.
  EXPECT_TRUE(near(at(img, bar.x + bar.width * 0.25f, bar.center().y), red));
  EXPECT_TRUE(near(at(img, bar.x + bar.width * 0.5f - 3, bar.center().y), red));
  EXPECT_TRUE(near(at(img, bar.x + bar.width * 0.5f + 3, bar.center().y), black));
  EXPECT_TRUE(near(at(img, bar.x + bar.width * 0.75f, bar.center().y), black));
  EXPECT_TRUE(near(at(img, bar.x + bar.width * 0.25f, bar.yMax() + 3), black));
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, UiRender,
                         ::testing::Values(std::pair{1280, 720}, std::pair{854, 480}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
