/*
 * Feeds hand-made SDL events through SDL's own queue and checks what the engine's input queries
 * and screen state make of them. Each test pushes events, steps one frame so that the source can
 * collect them, and then reads the result. The conversions that matter are key codes to names,
 * SDL's top-left origin to the engine's bottom-left one, and SDL's ranges to axis values.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/sdl_input.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// The SDL source with events pushed into SDL's own queue (no window, no video driver needed).
struct SdlInputTest : ::testing::Test, orca::testing::EngineFixture {
  SdlInputTest() {
    std::string error;
    auto source = makeSdlInput(&error);
    // A constructor cannot use the fatal assertions, because they return from the function, so the
    // failure is recorded with SDL's reason instead.
    if (!source) ADD_FAILURE() << error;
    engine.addSystem(std::make_unique<InputSystem>(std::move(source)));
    // A known size is needed because flipping y and scaling finger positions both depend on it.
    engine.screen.width = 1280;
    engine.screen.height = 720;
  }
  void frame() { engine.step(1.0f / 60); }
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // error. SDL copies the event, so passing a local one is fine.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void key(SDL_Keycode k, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    push(e);
  }
  static void mouseButton(Uint8 b, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
};

}  // namespace

TEST_F(SdlInputTest, KeyEventsBecomeKeysByCodeAndName) {
  struct Case {
    SDL_Keycode sdl;
    const char* name;
  } cases[] = {{SDLK_h, "h"}, {SDLK_RETURN, "Return"}, {SDLK_ESCAPE, "Escape"}, {SDLK_SPACE, "space"},
               {SDLK_LSHIFT, "left shift"}, {SDLK_F5, "F5"}, {SDLK_0, "0"}, {SDLK_AC_BACK, "escape"}};
  for (auto& c : cases) {
    key(c.sdl, true);
    frame();
    EXPECT_TRUE(Input::getKeyDown(c.name)) << c.name;
    key(c.sdl, true, true);  // key repeat: no new edge
    frame();
    EXPECT_FALSE(Input::getKeyDown(c.name)) << c.name;
    EXPECT_TRUE(Input::getKey(c.name)) << c.name;
    key(c.sdl, false);
    frame();
    EXPECT_TRUE(Input::getKeyUp(c.name)) << c.name;
  }
}

TEST_F(SdlInputTest, PointerPositionsAreMeasuredFromTheBottomLeft) {
  mouseButton(SDL_BUTTON_RIGHT, true, 10, 20);
  frame();
  // SDL numbers the right button 3; the engine calls it 1.
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  // SDL measures y from the top, so 20 in a window 720 high becomes 700.
  EXPECT_EQ(Input::mousePosition(), vec3(10, 700, 0));
  mouseButton(SDL_BUTTON_RIGHT, false, 10, 20);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number wheel field stays 0 here, so the result shows that the precise field is the
  // one being read.
  wheel.wheel.preciseY = 1.0f;
  push(wheel);
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(1));
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.1f);
}

TEST_F(SdlInputTest, FingersBecomeTouchesAndThePointer) {
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 42;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  push(f);
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger positions are fractions of the window from its top left: 0.5 * 1280 = 640 and (1 -
  // 0.25) * 720 = 540.
  EXPECT_EQ(Input::getTouch(0).position, vec2(640, 540));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  f.type = SDL_FINGERUP;
  push(f);
  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, ControllerSticksAndButtonsFeedAxesAndButtons) {
  SDL_Event a{};
  a.type = SDL_CONTROLLERAXISMOTION;
  a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's stick y is negative when pushed up, so the sign is flipped, and dividing by 32767 gives
  // exactly 1.
  a.caxis.value = -32767;  // pushed up
  push(a);
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  push(b);
  frame();
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1.0f);
  EXPECT_TRUE(Input::getButtonDown("Jump"));
}

TEST_F(SdlInputTest, CloseRequestEndsTheRunAndResizesReachTheScreen) {
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  w.window.data1 = 800;
  w.window.data2 = 600;
  push(w);
  frame();
  EXPECT_EQ(engine.screen.width, 800);
  EXPECT_EQ(engine.screen.height, 600);
  // A window event other than a close must not end the run.
  EXPECT_FALSE(engine.quitRequested());
  SDL_Event q{};
  q.type = SDL_QUIT;
  push(q);
  frame();
  EXPECT_TRUE(engine.quitRequested());
}
