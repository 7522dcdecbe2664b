#include <gtest/gtest.h>

#include "app/check.hpp"

namespace game::testing {
namespace {

// The scenes the economy scenarios play, over the shipped templates and assets, pass the
// checker as shipped content must.
TEST(EconomyFixture, PassesTheChecker) {
  const std::string dir = std::string(ORCA_TEST_DIR) + "/../../scenarios/fixtures/economy";
  app::CheckResult r = app::checkContent({dir}, dir);
  EXPECT_GE(r.files, 5);
  EXPECT_TRUE(r.missing.empty());
  for (auto& e : r.errors) ADD_FAILURE() << e.str();
}

}  // namespace
}  // namespace game::testing
