#include <gtest/gtest.h>

#include "app/check.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game::testing {
namespace {

// The scenes the level tests and scenarios play pass the checker, as shipped content must.
TEST(LevelFixture, PassesTheChecker) {
  app::CheckResult r = app::checkContent({kLevelContent}, kLevelContent);
  EXPECT_GE(r.files, 6);
  EXPECT_TRUE(r.missing.empty());
  for (auto& e : r.errors) ADD_FAILURE() << e.str();
}

}  // namespace
}  // namespace game::testing
