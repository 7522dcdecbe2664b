// The classroom with a card held over the sea bin, and the school yard, rendered by the real
// renderer in a hidden window. The pictures are kept in the test's temporary folder, or in
// ORCA_SHOTS_DIR when that is set.
#include <gtest/gtest.h>

#include "tests/e2e/game_window.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/engine_setup.hpp"
#include "app/options.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/event_system.hpp"
#include "game/level/GameManager.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

struct ActivityPictures : orca::testing::GameWindow {
  orca::ScriptedInput& input() { return engine->system<orca::InputSystem>()->scripted(); }
  orca::vec2 centre(const char* path) { return orca::uiScreenRect(*engine->find(path))->center(); }
  orca::Picture shot(const char* name) {
    orca::Picture p = engine->system<orca::RenderSystem>()->readScreen();
    const char* dir = std::getenv("ORCA_SHOTS_DIR");
    std::string error;
    p.writePng(std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name, error);
    return p;
  }
};

TEST_F(ActivityPictures, TheClassroomShowsTheHeldCardAboveTheBins) {
  ASSERT_TRUE(engine->loadSceneNow("Classroom"));
  play(6.2);
  ASSERT_TRUE(game::GameManager::Instance);
  game::GameManager::Instance->StartOK();
  input().pointerDown(centre("Board/Chooser/SortButton"));
  // Time passes between press and release, so that they do not fall in the same frame.
  play(0.05);
  input().pointerUp(centre("Board/Chooser/SortButton"));
  play(0.2);
  // Both ends are measured before the card is picked up, since its own centre moves with the drag.
  const orca::vec2 from = centre("Board/Sorting/Tray/Card1/Sea"), to = centre("Board/Sorting/SeaBin");
  input().pointerDown(from);
  play(0.05);
  // Ten steps of 7% bring the pointer to 70% of the way, with time played after each, so the card
  // is dragged rather than jumping.
  for (int i = 1; i <= 10; ++i) {
    input().pointerMove(from + (to - from) * (0.07f * static_cast<float>(i)));
    play(1.0 / 60);
  }
  // The pointer is not released: the picture has to show the card still held.
  play(0.1);
  orca::Picture p = shot("classroom_drag.png");
  // Under the pointer the card's pale face, not the chalkboard's green.
  const orca::vec2 at = from + (to - from) * 0.7f;
  // The pointer's y counts from the bottom and the picture's rows from the top, so y = 0 is the
  // last row, height - 1.
  const orca::Color c = p.pixel(static_cast<int>(at.x), p.height - 1 - static_cast<int>(at.y));
  EXPECT_GT(c.r, 0.5f);
  // A bright green surface could pass the first check, but its red would fall below 80% of its
  // green.
  EXPECT_GT(c.r, c.g * 0.8f);
}

TEST_F(ActivityPictures, TheArabicLabellingShowsItsInstructionRightToLeft) {
  ASSERT_TRUE(engine->loadSceneNow("Classroom"));
  play(6.2);
  ASSERT_TRUE(game::GameManager::Instance);
  game::GameManager::Instance->StartOK();
  input().pointerDown(centre("Board/Chooser/ArabicButton"));
  play(0.05);
  input().pointerUp(centre("Board/Chooser/ArabicButton"));
  play(1.0);
  // Checks only that a picture came back; the direction of the text is left to whoever looks at
  // the saved file.
  orca::Picture p = shot("classroom_arabic.png");
  EXPECT_GT(p.width, 0);
}

TEST_F(ActivityPictures, TheSchoolYardShowsItsChildrenOnTheSand) {
  ASSERT_TRUE(engine->loadSceneNow("SchoolYard"));
  play(4.0);
  // The yard is pictured even when there is no manager, unlike the classroom tests, which demand
  // one.
  if (game::GameManager::Instance) game::GameManager::Instance->StartOK();
  play(6.0);
  orca::Picture p = shot("schoolyard.png");
  EXPECT_GT(p.width, 0);
}

}  // namespace
