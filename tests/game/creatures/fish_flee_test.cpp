/*
 * Puts one fish in a school beside a player and lets time run, to see it flee, stop at its home
 * radius and return. Position is judged in the school's space, where the fish's home is the
 * origin, so its distance from home is simply the length of its local position.
 */
#include <gtest/gtest.h>

#include "game/creatures/FishFlee.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {
namespace {

using orca::vec3;

// Members are built in the order written, so school must stay above fish, whose parent it is. The
// school stands at x = 10, which keeps local and world positions apart: a mix-up of the two would
// show. Everything is placed and tagged before the first frame runs.
struct FishFleeTest : ::testing::Test, orca::testing::EngineFixture {
  orca::GameObject* player = make("Orca");
  orca::GameObject* school = make("School");
  orca::GameObject* fish = make("Tang", &school->transform());
  FishFlee* flee = fish->addComponent<FishFlee>();
  FishFleeTest() {
    player->tag = "Player";
    school->transform().setPosition({10, 0, 0});
    fish->transform().setLocalPosition({0, 0, 0});
    player->transform().setPosition({8, 0, 0});  // 2 units to the fish's left
    frames(1);
  }
  vec3 local() const { return fish->transform().localPosition(); }
};

}  // namespace

TEST_F(FishFleeTest, AFishDartsAwayFromTheNearPlayerNoFurtherThanItsHomeRadiusAndComesBack) {
  seconds(0.4f);
  EXPECT_GT(local().x, 0.5f) << "it moves away from the player";
  EXPECT_NEAR(local().y, 0.0f, 1e-4f);
  seconds(5);
  EXPECT_NEAR(glm::length(local()), flee->homeRadius, 1e-3f) << "and stops at the edge of its reach";

  // Sixty units from the school, far out of the fish's notice.
  player->transform().setPosition({-50, 0, 0});
  seconds(6);
  EXPECT_NEAR(glm::length(local()), 0.0f, 1e-3f) << "the player gone, it drifts home";
}

TEST_F(FishFleeTest, WhileTimeStandsStillItStaysPutAndWithoutAPlayerItGoesHome) {
  const vec3 startedAt = local();
  engine.time.timeScale = 0;
  // Frames still run here, but each lasts no scaled time.
  frames(30);
  EXPECT_EQ(local(), startedAt);
  engine.time.timeScale = 1;
  engine.destroy(player);  // eaten by a bigger fish, say
  seconds(1);
  // An exact comparison: the fish has to land on its home, not merely creep ever closer to it.
  EXPECT_EQ(local(), vec3(0));
}

}  // namespace game::testing
