// Pictures of the survey, guide, curtain and prop placements for looking at by eye (not part of
// the suite). Run them with
//   ORCA_SHOTS=/some/dir test_e2e --gtest_also_run_disabled_tests --gtest_filter='PlacementPictures.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "game/level/GameManager.hpp"
#include "tests/e2e/game_window.hpp"

namespace {

// Presses a button by its path in the scene, straight through its component, with no pointer input
// involved. The result of the component lookup is used unchecked, so the path must name an object
// that has a Button.
struct PlacementPictures : orca::testing::GameWindow {
  void press(const char* path) { object(path).getComponent<orca::Button>()->press(); }
};

TEST_F(PlacementPictures, DISABLED_SurveyPostAndItsSnapButton) {
  startLevel(2, 10.2);
  object("Orca").transform().setPosition({-11, -5, -14});
  play(1.5);
  keep("survey_post_snap.png");
}

TEST_F(PlacementPictures, DISABLED_SurveyAlbumDevelopingAndShown) {
  startLevel(2, 10.2);
  // The orca is not moved to the posts here, so each snap button is switched on by hand before its
  // press.
  for (const char* post : {"Levels/Level2/Canvas/Snap1", "Levels/Level2/Canvas/Snap2", "Levels/Level2/Canvas/Snap3"}) {
    object(post).setActive(true);
    press(post);
    play(0.1);
  }
  // About 1.6 seconds after the third snap comes the first picture, and about 4.6 seconds after it
  // the second, so one run shows both stages of the album.
  play(1.5);
  keep("survey_album_developing.png");
  play(3.0);
  keep("survey_album.png");
}

TEST_F(PlacementPictures, DISABLED_SeaGuide) {
  startLevel(3, 10.2);
  play(0.5);
  press("HUD/GuideButton");
  play(0.2);
  keep("sea_guide.png");
}

TEST_F(PlacementPictures, DISABLED_FighterRingAndCurtain) {
  // Set before the scene loads, so that the selection finds the chosen fighter already stored.
  orca::Prefs::setInt("PlayerSelect", 1);
  ASSERT_TRUE(engine->loadSceneNow("characterselection"));
  play(1.0);
  keep("fighter_ring.png");
  press("Canvas/Panel/Fighters/ShellbackCard/Choose");
  play(1.8);
  keep("fighter_curtain_clearing.png");
}

TEST_F(PlacementPictures, DISABLED_LoadingRing) {
  // The same two entries that startLevel writes, set by hand because startLevel would load scene
  // "3" instead.
  orca::Prefs::setInt("openlevel", 1);
  orca::Prefs::setInt("key", 1);
  ASSERT_TRUE(engine->loadSceneNow("Loading"));
  // Just two steps: t takes the values 0 and 1/60, and 2/60 is no longer below 1/30.
  play(1.0 / 30);
  keep("loading_ring.png");
}

TEST_F(PlacementPictures, DISABLED_SonarBuoy) {
  startLevel(15, 10.2);
  object("Orca").transform().setPosition({5, -4, -23});
  play(0.5);
  keep("sonar_buoy.png");
}

TEST_F(PlacementPictures, DISABLED_TurtleBubbles) {
  startLevel(8, 10.2);
  // The bubbles are switched on directly, without playing through a chat.
  object("Levels/Level8/Pebble/Chat/Bubbles").setActive(true);
  object("Orca").transform().setPosition({0.7, -4, -26});
  play(0.6);
  keep("turtle_bubbles.png");
}

}  // namespace
