// The caustics projector and the line waves are registered under their exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

TEST(PresentationNames, ProjectorAndLineWaveClassesAndTypesAreDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : {"ProjectorMatrix", "LineWaveCollider", "LineWave", "guiMenu", "guiE3", "CurrentPush"})
    EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : {"matrixName", "Origins", "WaveColliders"})
    EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
