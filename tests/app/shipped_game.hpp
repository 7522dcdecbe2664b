// The shipped game, headless, with progress in memory: what the app tests drive.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/engine_setup.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace app::testing {

struct ShippedGame : ::testing::Test {
  std::unique_ptr<orca::Engine> engine = std::make_unique<orca::Engine>();
  ShippedGame() {
    // Assets and templates are reached statically, so leftovers of an earlier test are cleared
    // before this engine loads its own.
    orca::Assets::forgetFiles();
    orca::Templates::clear();
    Options o;
    o.headless = true;
    o.contentDir = ORCA_CONTENT_DIR;
    o.dataDir = ":memory:";
    setupEngine(*engine, o);
    game::registerGame();
  }
  ~ShippedGame() override {
    // The engine goes first, while the templates and assets its objects may use are still there.
    engine.reset();
    orca::Templates::clear();
    orca::Assets::forgetFiles();
  }
  // Sixty frames make one second of stepped time.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
  }
};

}  // namespace app::testing
