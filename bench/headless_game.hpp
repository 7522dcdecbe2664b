// The game as the benchmarks run it: a headless engine with every subsystem and game class
// registered, the shipped content and an in-memory preference store.
#pragma once
#include <memory>

#include "app/engine_setup.hpp"
#include "engine/core/engine.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace bench {

inline std::unique_ptr<orca::Engine> headlessGame() {
  auto engine = std::make_unique<orca::Engine>();
  app::Options o;
  o.headless = true;
  o.contentDir = ORCA_CONTENT_DIR;
  o.dataDir = ":memory:";
  app::setupEngine(*engine, o);
  game::registerGame();
  return engine;
}

}  // namespace bench
