// Pictures of the missions for looking at by eye (not part of the suite): a dialogue page being
// typed, the guidance arrow over the sea, the race start. Run them with
//   ORCA_SHOTS=/some/dir test_e2e --gtest_also_run_disabled_tests --gtest_filter='MissionPictures.*'
#include <gtest/gtest.h>

#include "tests/e2e/game_window.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/engine_setup.hpp"
#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/button.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

using MissionPictures = orca::testing::GameWindow;

TEST_F(MissionPictures, DISABLED_DialoguePageMidTyping) {
  startLevel(8, 10.2);
  object("Orca").transform().setPosition({-6, -4, -10});
  play(0.5);
  game::HUD_PopupManager::Instance->ActionButton->press();
  play(2.2);
  keep("dialogue_typing.png");
}

TEST_F(MissionPictures, DISABLED_ArrowOverTheSea) {
  startLevel(13, 9.2);
  play(1.0);
  keep("arrow_over_sea.png");
}

TEST_F(MissionPictures, DISABLED_RaceStart) {
  startLevel(4, 9.2);
  play(1.7);
  keep("race_start.png");
}

TEST_F(MissionPictures, DISABLED_MissionArrowAndActionButton) {
  startLevel(8, 10.2);
  object("Orca").transform().setPosition({-6, -4, -10});
  play(0.6);
  keep("mission_action_button.png");
}

}  // namespace
