// The level scripts, the tutorial and the level glue are registered under their exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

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
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kLevelClasses) EXPECT_NE(registry.find(name), nullptr) << name;
}

}  // namespace
