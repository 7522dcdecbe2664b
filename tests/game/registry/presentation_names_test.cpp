// The caustics projector and the line waves are registered under their exact names.
#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

TEST(PresentationNames, ProjectorAndLineWaveClassesAndTypesAreDescribed) {
  orca::Engine engine;
  app::Options options;
  options.headless = true;
  options.dataDir = ":memory:";
  options.contentDir = ORCA_CONTENT_DIR;
  app::setupEngine(engine, options);
  game::registerGame();
  auto& registry = orca::TypeRegistry::get();
  for (const char* name : {"ProjectorMatrix", "LineWaveCollider", "LineWave", "guiMenu", "guiE3"})
    EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : {"matrixName", "Origins", "WaveColliders"})
    EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
