// The bench the picture tests share: the real game on the shipped content in a hidden window with
// a real GL context, saved progress in memory, stepped at a fixed 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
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

namespace orca::testing {

struct GameWindow : ::testing::Test {
  std::unique_ptr<orca::Window> window;
  std::unique_ptr<orca::Engine> engine;

  void SetUp() override {
    std::string error;
    orca::WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    window = orca::Window::open(wo, error);
    ASSERT_TRUE(window) << "no GL context: " << error;
    engine = std::make_unique<orca::Engine>();
    engine->screen.width = window->drawableWidth();
    engine->screen.height = window->drawableHeight();
    app::Options o;
    o.contentDir = ORCA_CONTENT_DIR;
    o.dataDir = ":memory:";
    app::setupEngine(*engine, o);
    static bool registered = (game::registerGame(), true);
    (void)registered;
    orca::Prefs::deleteAll();
  }
  void TearDown() override {
    engine.reset();
    window.reset();
  }
  void play(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine->step(1.0f / 60.0f);
  }
  // Loads level `n` of scene "3", lets its description play and presses OK.
  void startLevel(int n, double description) {
    orca::Prefs::setInt("openlevel", n);
    orca::Prefs::setInt("key", n);
    ASSERT_TRUE(engine->loadSceneNow("3"));
    play(description);
    game::GameManager::Instance->StartOK();
  }
  // Writes the screen as `name` into $ORCA_SHOTS (the test's temporary folder without it).
  void keep(const char* name) {
    const char* dir = std::getenv("ORCA_SHOTS");
    std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name;
    std::string error;
    EXPECT_TRUE(engine->system<orca::RenderSystem>()->readScreen().writePng(path, error)) << error;
  }
  orca::GameObject& object(const char* path) { return *engine->activeScene().findPath(path); }
};

}  // namespace orca::testing
