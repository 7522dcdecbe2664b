// The level scripts, the tutorial and the level glue are registered under their exact names.
#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

const char* const kLevelClasses[] = {
    "collisionchase", "Lvl6scr", "levelcomp", "Kap", "LevelOpening", "Level1", "catchplayer", "joging",
    "Level2Shark", "CutSceneManager", "levelthingsworking", "destruction", "changeenv", "lookatplayer", "patrol",
    "taturialscript",
    // What our levels add around them: the key item, the finished chore, the shark's flank, the bot's
    // hints, the light of a level and the level list's pictures.
    "KeyItem", "ChoreDone", "RamDamage", "AutoplayHint", "LevelLook", "LevelPicture", "LevelPictures",
};

TEST(LevelsNames, EveryLevelScriptIsDescribedUnderItsName) {
  orca::Engine engine;
  app::Options options;
  options.headless = true;
  options.dataDir = ":memory:";
  options.contentDir = ORCA_CONTENT_DIR;
  app::setupEngine(engine, options);
  game::registerGame();
  auto& registry = orca::TypeRegistry::get();
  for (const char* name : kLevelClasses) EXPECT_NE(registry.find(name), nullptr) << name;
}

}  // namespace
