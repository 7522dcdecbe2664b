/*
 * Checks the small front-end components one at a time: each test attaches a component to a fresh
 * object, drives it by a direct call or a scripted key, and reads the effect from the engine's
 * shared state, such as the active scene, time scale, screen settings or quit request. The fixture
 * adds the input system and registers the scenes before a test body runs. Key presses and scene
 * loads are looked for after at least one frame, so the tests step the engine between an action
 * and its expectation.
 */
#include <memory>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "game/frontend/CursorLockHide.hpp"
#include "game/frontend/ExitCanvas.hpp"
#include "game/frontend/FullScreenOption.hpp"
#include "game/frontend/LockMouseC.hpp"
#include "game/frontend/MainCamScene1.hpp"
#include "game/frontend/MainCamScene2.hpp"
#include "game/frontend/MenuButton.hpp"
#include "game/frontend/SceneExit.hpp"
#include "game/frontend/exit.hpp"
#include "game/frontend/exit1.hpp"
#include "engine/input/screen_control.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

// The engine takes ownership of the input system, and `input` is a plain pointer into it, used to
// script keys.
struct SceneExits : FrontendBench {
  orca::InputSystem* input = nullptr;
  SceneExits() {
    input = engine.addSystem(std::make_unique<orca::InputSystem>(nullptr));
    // The tests below expect loads of these names, so a component that gets a new target scene
    // needs its name added here.
    for (const char* s : {"SchoolSceneMenu", "Scene 1", "Scene 2", "Harbour"}) scene(s);
  }
  std::string current() { return engine.activeScene().name(); }
};

TEST_F(SceneExits, ClosingAPausedPopupRunsTheGameAgainAndAPlainOneLeavesTimeAlone) {
  auto* paused = make("PausePopup")->addComponent<exit1>();
  auto* plain = make("InfoPopup")->addComponent<exit>();
  // Time is stopped before either popup closes, and the plain one goes first: after the paused one
  // has set the scale back to 1, a plain popup that wrongly restarted time would go unnoticed.
  engine.time.timeScale = 0;
  plain->exitt();
  EXPECT_FALSE(plain->gameObject().activeSelf());
  EXPECT_EQ(engine.time.timeScale, 0);
  paused->exitt();
  EXPECT_FALSE(paused->gameObject().activeSelf());
  EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(SceneExits, TheCanvasStaysOpenWhileAnyOfItsButtonsShows) {
  auto* closer = make("Closer")->addComponent<ExitCanvas>();
  closer->btn = make("Btn");
  closer->btn1 = make("Btn1");
  closer->btn2 = make("Btn2");
  // With `btn` and `btn2` hidden, `btn1` is the one button still showing, which is enough to make
  // the first CanvasClose() do nothing.
  closer->btn->setActive(false);
  closer->btn2->setActive(false);
  closer->canvas = make("Canvas");
  closer->cam = make("Cam");
  auto* gm = make("GameManager");
  // `closer` gets just the game object, so the manager components it works through must sit on
  // that same object.
  gm->addComponent<GameManager>()->levelManager = make("LevelManager")->addComponent<LevelManager>();
  auto* hud = gm->addComponent<HUD_PopupManager>();
  auto* controls = make("Controls");
  hud->PlayerControls = controls->addComponent<orca::Canvas>();
  hud->PauseButton = make("Pause")->addComponent<orca::Button>();
  // The pause button and the controls start hidden, so finding them shown later proves that
  // closing the canvas brought them back.
  hud->PauseButton->gameObject().setActive(false);
  controls->setActive(false);
  closer->gameManager = gm;

  closer->CanvasClose();
  EXPECT_TRUE(closer->canvas->activeSelf());
  EXPECT_TRUE(closer->cam->activeSelf());
  EXPECT_FALSE(controls->activeSelf());

  closer->btn1->setActive(false);
  closer->CanvasClose();
  EXPECT_FALSE(closer->canvas->activeSelf());
  EXPECT_FALSE(closer->cam->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(hud->PauseButton->gameObject().activeSelf());
}

TEST_F(SceneExits, F5GoesToA1280By720WindowAndBackToFullScreenAtTheDisplaysResolution) {
  make("Options")->addComponent<FullScreenOption>();
  engine.screen.fullScreen = true;
  frames(1);
  // Starting from full screen, three taps go to the window, back to full screen and to the window
  // again, so the toggle is checked in both directions and after a complete round.
  struct Step {
    bool full;
    int width, height;
  } steps[] = {{false, 1280, 720}, {true, 1920, 1080}, {false, 1280, 720}};
  for (const Step& s : steps) {
    input->scripted().tap(orca::KeyCode::F5);
    frames(1);
    EXPECT_EQ(engine.screen.fullScreen, s.full);
    EXPECT_EQ(engine.screen.width, s.width);
    EXPECT_EQ(engine.screen.height, s.height);
    frames(2);  // held or released, the key toggles only as it goes down
    EXPECT_EQ(engine.screen.fullScreen, s.full);
  }
}

TEST_F(SceneExits, EscapeLeavesForTheStoryListOnTheFrameItGoesDown) {
  make("Back")->addComponent<SceneExit>();
  frames(2);
  EXPECT_EQ(current(), engine.activeScene().name());
  const std::string before = current();
  // The key goes down and is not released here, so the scene must change on the press itself
  // within the single frame that follows.
  input->scripted().keyDown(orca::KeyCode::Escape);
  frames(1);
  EXPECT_NE(before, "SchoolSceneMenu");
  EXPECT_EQ(current(), "SchoolSceneMenu");
}

TEST_F(SceneExits, AMenuButtonLoadsItsSceneAndHoldingEscapeQuits) {
  auto* button = make("Stories")->addComponent<MenuButton>();
  button->SceneName = "Harbour";
  frames(1);
  EXPECT_FALSE(engine.quitRequested());
  input->scripted().keyDown(orca::KeyCode::Escape);
  frames(1);
  EXPECT_TRUE(engine.quitRequested());

  button = make("Stories")->addComponent<MenuButton>();
  button->SceneName = "Harbour";
  // The click asks for the scene named in `SceneName`; the frame after it lets the change happen.
  button->ButtonClick();
  frames(1);
  EXPECT_EQ(current(), "Harbour");
}

TEST_F(SceneExits, TheTownCamerasFadeOverToEachOther) {
  make("Cam1")->addComponent<MainCamScene1>()->OpenScene2Button();
  // The fade runs before the scene changes, so the wait has to outlast both; 2.5 s is the limit
  // this test allows.
  seconds(2.5);
  EXPECT_EQ(current(), "Scene 2");
  make("Cam2")->addComponent<MainCamScene2>()->OpenScene1Button();
  seconds(2.5);
  EXPECT_EQ(current(), "Scene 1");
}

TEST_F(SceneExits, ThePointerIsHiddenAndLocked) {
  make("Hide")->addComponent<CursorLockHide>();
  frames(1);
  EXPECT_FALSE(engine.screen.cursorVisible);
  EXPECT_TRUE(engine.screen.cursorLocked);
  // Unlocks the pointer behind the component's back; a component that locked it just once at its
  // start would leave it free after the next frame.
  orca::ScreenControl::lockCursor(false);
  frames(1);
  EXPECT_TRUE(engine.screen.cursorLocked);  // locked again every frame
  engine.time.timeScale = 0;  // a popup holds the game still and waits for a click
  frames(1);
  EXPECT_FALSE(engine.screen.cursorLocked);
  EXPECT_TRUE(engine.screen.cursorVisible);
  engine.time.timeScale = 1;
  frames(1);
  EXPECT_TRUE(engine.screen.cursorLocked);
  EXPECT_FALSE(engine.screen.cursorVisible);

  engine.screen = {};
  make("Lock")->addComponent<LockMouseC>();
  frames(1);
  EXPECT_FALSE(engine.screen.cursorVisible);
  EXPECT_TRUE(engine.screen.cursorLocked);
}

}  // namespace
}  // namespace game::testing
