// The render scale as the game sets it up: chosen for the GL driver from the shipped settings,
// and a level drawn at it still fills the whole window under a full-size HUD.
#include <gtest/gtest.h>

#include "tests/e2e/game_window.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_scale.hpp"
#include "engine/render/render_system.hpp"
#include "game/level/GameManager.hpp"

namespace {

struct RenderScaleInGame : orca::testing::GameWindow {};

TEST_F(RenderScaleInGame, ALevelAtTheDriversScaleFillsTheWindow) {
  auto* render = engine->system<orca::RenderSystem>();
  ASSERT_TRUE(render && !render->headless());
  // The shipped setting is "choose": half size on a software renderer, full size elsewhere.
  const float scale = orca::RenderScale::resolve(0, render->rendererName());
  EXPECT_EQ(render->renderScale(), scale);
  orca::Prefs::setInt("openlevel", 1);
  orca::Prefs::setInt("key", 1);
  orca::Prefs::setInt("taturial", 1);
  ASSERT_TRUE(engine->loadSceneNow("3"));
  play(4.5);
  ASSERT_TRUE(game::GameManager::Instance);
  game::GameManager::Instance->StartOK();
  play(0.5);
  orca::Picture p = render->readScreen();
  ASSERT_EQ(p.width, engine->screen.width);
  // The sea reaches every edge: no band of the black the window is cleared to.
  for (auto [x, y] : {std::pair{0, p.height / 2}, {p.width - 1, p.height / 2}, {p.width / 2, p.height - 1},
                      {p.width - 1, p.height - 1}}) {
    const orca::Color c = p.pixel(x, y);
    EXPECT_GT(c.r + c.g + c.b, 0.2f) << x << ", " << y;
  }
}

}  // namespace
