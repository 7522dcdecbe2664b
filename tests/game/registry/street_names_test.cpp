// The street's scripts are registered under their exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kStreetComponents[] = {
    "slip", "ballcol", "ballroll", "bannafall", "ballmove", "stop_kids", "cardrag", "GetUp",
};

TEST(StreetNames, EveryStreetScriptIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kStreetComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
}

}  // namespace
