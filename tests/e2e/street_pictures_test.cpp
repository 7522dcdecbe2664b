// Pictures of the busy street for looking at by eye (not part of the suite): the start, the
// tumble on the first peel, the wait at the kerb while the car stops, and the bump at the shop.
// Run them with
//   ORCA_SHOTS=/some/dir test_e2e --gtest_also_run_disabled_tests --gtest_filter='StreetPictures.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "tests/e2e/game_window.hpp"

namespace {

struct StreetPictures : orca::testing::GameWindow {
  void startStreet() {
    ASSERT_TRUE(engine->loadSceneNow("Street"));
    play(3.0);
    keep("street_description.png");
    play(9.5);
  }
  // The start button, as a player presses it: it also sets the ball rolling and the friends walking.
  void go() { game::HUD_PopupManager::Instance->StartOKButton->press(); }
  void axes(float h, float v) {
    auto& in = orca::InputSystem::ensure(*engine).scripted();
    in.setAxis("Horizontal", h);
    in.setAxis("Vertical", v);
  }
};

TEST_F(StreetPictures, DISABLED_TheWalkFromStartToShop) {
  startStreet();
  keep("street_start.png");
  go();
  play(0.3);
  keep("street_walk.png");
  axes(1, 0);
  play(1.1);
  keep("street_slip.png");
  play(2.9);
  axes(0, 0);
  play(1.8);
  keep("street_kerb_car_coming.png");
  play(2.2);
  keep("street_car_stopped.png");
  axes(0, 1);
  play(2.0);
  keep("street_crossing.png");
  play(2.5);
  axes(0, 0);
  play(0.6);
  keep("street_bump_at_shop.png");
  play(1.2);
  keep("street_won.png");
}

TEST_F(StreetPictures, DISABLED_TheNearMiss) {
  startStreet();
  go();
  axes(1, 0);
  play(4.0);
  axes(0, 1);
  play(0.8);
  axes(0, 0);
  play(2.3);
  keep("street_lost.png");
}

}  // namespace
