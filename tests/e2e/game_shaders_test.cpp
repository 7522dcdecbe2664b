// Every shader of the game (the underwater look's and the engine's) compiles and links as GLSL
// 330 core and as GLSL ES 300, so the phone build draws the sea as the desktop does.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/window.hpp"
#include "game/register_game.hpp"

namespace {

class GameShaders : public ::testing::TestWithParam<bool> {};

TEST_P(GameShaders, EveryShaderCompilesAndLinks) {
  std::string error;
  orca::WindowOptions o;
  o.width = 64;
  o.height = 64;
  o.hidden = true;
  o.gles = GetParam();
  auto window = orca::Window::open(o, error);
  ASSERT_TRUE(window) << "no GL context: " << error;
  orca::Engine engine;
  static bool registered = (orca::registerRender(), game::registerGame(), true);
  (void)registered;
  auto render = orca::RenderSystem::createGL(error);
  ASSERT_TRUE(render) << error;
  for (const char* name : {"Hidden/ScreenFlowRipple", "Hidden/ScreenWaterDistortion", "Underwater/Caustics",
                           "Underwater/Sway", "Underwater/Surface"})
    EXPECT_TRUE(orca::Shader::find(name)) << name;
  std::vector<std::string> failures = render->compileShaders();
  EXPECT_TRUE(failures.empty()) << failures.front();
}

INSTANTIATE_TEST_SUITE_P(Both, GameShaders, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GLES300" : "Desktop330"; });

}  // namespace
