// The game as the benchmarks run it: a headless engine with every subsystem and game class
// registered, the shipped content and an in-memory preference store.
#pragma once
#include <memory>

#include "app/engine_setup.hpp"
#include "engine/core/engine.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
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

// Starts a loaded level as a player does: its description plays until the start button shows
// (at most 30 s of frames), then the button is pressed. Pressing it earlier, while the
// description's sequence still runs, leaves the description's panel up during play.
inline void pressStartWhenShown(orca::Engine& engine) {
  for (int frame = 0; frame < 30 * 60; ++frame) {
    const game::HUD_PopupManager* hud = game::HUD_PopupManager::Instance;
    if (hud && hud->StartOKButton && hud->StartOKButton->gameObject().activeInHierarchy()) break;
    engine.step(1.0f / 60.0f);
  }
  if (game::GameManager::Instance) game::GameManager::Instance->StartOK();
}

}  // namespace bench
