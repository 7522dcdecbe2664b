// A test bench for level play: an engine with the UI, audio and services registered, the
// level fixture content (tests/scenarios/fixtures/level) and saved progress in memory.
// `load()` builds a scene; fields may be changed before the first frame, when start runs.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/register_audio.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/scene_files.hpp"
#include "engine/services/register_services.hpp"
#include "engine/ui/register_ui.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/ObjectiveManager.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {

inline const std::string kLevelContent = std::string(ORCA_TEST_DIR) + "/../../scenarios/fixtures/level";

struct LevelScene : ::testing::Test, orca::testing::EngineFixture {
  GameManager* gm = nullptr;
  LevelManager* lm = nullptr;
  HUD_PopupManager* hud = nullptr;

  LevelScene() {
    static bool registered = (orca::registerUi(), orca::registerAudio(), orca::registerServices(),
                              game::registerGame(), true);
    (void)registered;
    orca::Prefs::openInMemory();
    orca::AudioSystem::ensure(engine);
    orca::Templates::clear();
    orca::registerContent(engine, kLevelContent);
  }
  // Template prototypes are objects too: they go while the engine still exists.
  ~LevelScene() override { orca::Templates::clear(); }

  // Loads a scene of the fixture content; its components start on the next frame.
  void load(const std::string& scene = "3") {
    ASSERT_TRUE(engine.loadSceneNow(scene)) << scene;
    gm = engine.findObjectOfType<GameManager>();
    lm = engine.findObjectOfType<LevelManager>();
    hud = engine.findObjectOfType<HUD_PopupManager>();
  }
  // Loads the gameplay scene at level `level` ("key") and runs its first frame.
  void startLevel(int level) {
    orca::Prefs::setInt("key", level);
    load();
    frames(1);
  }
  // Starts the level and plays through the description to the OK button and presses it.
  void playLevel(int level) {
    startLevel(level);
    gm->StartOK();
  }

  orca::GameObject& object(const std::string& path) {
    orca::GameObject* o = engine.activeScene().findPath(path);
    if (!o) o = engine.persistentScene().findPath(path);  // objects that survive scene loads
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  const std::string& text(const std::string& path) { return object(path).getComponent<orca::Text>()->text; }
  bool canvasOn(const std::string& path) { return object(path).getComponent<orca::Canvas>()->enabled(); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : logged()) n += l == line;
    return n;
  }
};

}  // namespace game::testing
