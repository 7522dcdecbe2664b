// The one-purpose UI helpers: texture cycling with its saved choice, and the one-time
// animation button.
#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "game/ui/textureforplayer.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

namespace game {
namespace {

// Drives a texture switcher through scripted key presses and checks the index it holds and what it
// stores in the preferences.
struct Helpers : testing::CreaturesFixture {};

TEST_F(Helpers, TCyclesTheTexturesAndVSavesTheChoice) {
  auto* cycle = make("Player")->addComponent<textureforplayer>();
  const std::vector<uint8_t> white{255, 255, 255, 255};
  for (int i = 0; i < 3; ++i) cycle->textures.push_back(orca::Texture::fromPixels(1, 1, white, "t"));
  steps(1);
  std::vector<int> seen;
  for (int press = 0; press < 4; ++press) {
    input->tap(orca::KeyCode::T);
    steps(2);
    seen.push_back(cycle->currentTexture);
  }
  // Three textures make the index wrap: presses give 1, 2, 0, 1. Nothing is stored until V is
  // pressed, which then saves the current index 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_FALSE(orca::Prefs::hasKey("newTop"));
  input->tap(orca::KeyCode::V);
  steps(2);
  EXPECT_EQ(orca::Prefs::getInt("newTop"), 1);
}

}  // namespace
}  // namespace game
