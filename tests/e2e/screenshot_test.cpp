// The menu and level 1 as a player sees them, rendered by the real renderer in a hidden window.
#include <gtest/gtest.h>

#include "tests/e2e/game_window.hpp"

#include <memory>
#include <string>

#include "app/engine_setup.hpp"
#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "game/level/GameManager.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

using orca::Color;

struct Screenshot : orca::testing::GameWindow {
  void SetUp() override {
    GameWindow::SetUp();
    if (HasFatalFailure()) return;
    auto* render = engine->system<orca::RenderSystem>();
    ASSERT_TRUE(render && !render->headless());
  }
  orca::Picture picture() { return engine->system<orca::RenderSystem>()->readScreen(); }
  void keep(const orca::Picture& p, const char* name) {
    std::string error;
    p.writePng(std::string(::testing::TempDir()) + name, error);
  }
};

// The average colour of a rectangle given in fractions of the picture (x, y from the top-left).
Color average(const orca::Picture& p, float x0, float y0, float x1, float y1) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
    for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x, ++n) {
      Color c = p.pixel(x, y);
      r += c.r, g += c.g, b += c.b;
    }
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

// How many pixels of a rectangle are nearly white.
int whitePixels(const orca::Picture& p, float x0, float y0, float x1, float y1) {
  int n = 0;
  for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
    for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x) {
      Color c = p.pixel(x, y);
      n += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
  return n;
}

std::string str(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST_F(Screenshot, TheMenuShowsItsTitleAndPlayButtonOverTheSea) {
  orca::Prefs::setInt("pp", 1);  // the privacy notice was seen
  ASSERT_TRUE(engine->loadSceneNow("Menu"));
  play(6.0);  // the opening panels are in
  orca::Picture p = picture();
  keep(p, "menu.png");
  const Color play = average(p, 0.43f, 0.50f, 0.47f, 0.58f);  // the disc beside its white arrow
  EXPECT_GT(play.r, 0.8f) << str(play);
  EXPECT_LT(play.b, 0.45f) << str(play);
  EXPECT_GT(whitePixels(p, 0.3f, 0.1f, 0.78f, 0.24f), 2000);  // the title
  const Color sea = average(p, 0.15f, 0.3f, 0.35f, 0.5f);
  EXPECT_GT(sea.b, sea.r + 0.15f) << str(sea);
}

TEST_F(Screenshot, LevelOneUnderWaterFadesIntoTheFogAndShowsTheFishCounter) {
  orca::Prefs::setInt("openlevel", 1);
  orca::Prefs::setInt("key", 1);
  orca::Prefs::setInt("taturial", 1);  // the tutorial's pages were seen: the view is clear
  ASSERT_TRUE(engine->loadSceneNow("3"));
  play(4.5);
  ASSERT_TRUE(game::GameManager::Instance);
  game::GameManager::Instance->StartOK();
  play(1.5);
  orca::Picture p = picture();
  keep(p, "level1.png");
  // The far field, along the horizon in the middle of the view, is mostly the water's fog (the
  // light shafts, and the fog's lighter tint nearer the surface, brighten it a little); the sea
  // floor near the camera is much less so.
  const glm::vec3 fog{0.08f, 0.38f, 0.54f};
  const Color far = average(p, 0.3f, 0.24f, 0.7f, 0.32f), near = average(p, 0.3f, 0.8f, 0.7f, 0.9f);
  const float farOff = glm::distance(glm::vec3(far.r, far.g, far.b), fog);
  EXPECT_LT(farOff, 0.32f) << str(far);
  EXPECT_LT(farOff, glm::distance(glm::vec3(near.r, near.g, near.b), fog)) << str(far) << " " << str(near);
  EXPECT_GT(far.b, far.g);
  EXPECT_GT(far.g, far.r);
  // The counter's "0" is drawn in white on its dark panel at the top left.
  EXPECT_GT(whitePixels(p, 0.1f, 0.02f, 0.16f, 0.11f), 40);
  const Color panel = average(p, 0.025f, 0.025f, 0.05f, 0.1f);
  EXPECT_LT(panel.r + panel.g + panel.b, far.r + far.g + far.b + 0.3f) << str(panel);
}

}  // namespace
