#include <gtest/gtest.h>

#include <memory>

#include "app/autoplay.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/frontend/levelmanager.hpp"
#include "tests/app/shipped_game.hpp"

using namespace orca;

using app::testing::ShippedGame;

// With every level of the list won there is nothing left to press: the bot says so and stops
// instead of idling until the time cap.
TEST_F(ShippedGame, AutoplayStopsAndSaysSoWhenEveryLevelIsWon) {
  ASSERT_TRUE(engine->loadSceneNow("levelselecion"));
  auto* list = engine->findObjectOfType<game::levelmanager>();
  ASSERT_TRUE(list && list->container);
  const int past = static_cast<int>(list->container->transform().childCount()) + 1;  // one past the last button
  Prefs::setInt("openlevel", past);
  ASSERT_TRUE(engine->loadSceneNow("levelselecion"));
  app::Autoplay::Options options;
  options.print = false;
  app::Autoplay bot(options);
  for (int i = 0; i < 180 && !bot.finished(); ++i) {
    bot.tick(*engine);
    engine->step(1.0f / 60);
  }
  EXPECT_TRUE(bot.finished());
  EXPECT_TRUE(engine->quitRequested());
  ASSERT_EQ(bot.outcomes().size(), 1u);
  EXPECT_EQ(bot.outcomes()[0], "autoplay: level " + std::to_string(past) +
                                   " is not on the level list (every level there is won); stopping");
  EXPECT_EQ(engine->activeScene().name(), "levelselecion");
}
