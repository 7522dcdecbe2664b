// The type registry as the game's start fills it (engine subsystems and every game folder), set
// up once for all the registration checks of this folder.
#pragma once
#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace game::testing {

inline orca::TypeRegistry& gameRegistry() {
  static bool ready = [] {
    // Left alive to the end: the registry refers to what the engine's setup described.
    auto* engine = new orca::Engine;
    app::Options options;
    options.headless = true;
    options.dataDir = ":memory:";
    options.contentDir = ORCA_CONTENT_DIR;
    app::setupEngine(*engine, options);
    game::registerGame();
    return true;
  }();
  (void)ready;
  return orca::TypeRegistry::get();
}

}  // namespace game::testing
