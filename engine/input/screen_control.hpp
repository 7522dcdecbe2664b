// Full screen, resolution and cursor, for game code.
//
// The values live in engine().screen; these calls also pass a change on to the window (SDL in
// window mode). Headless runs keep the values only, on a display of 1920 × 1080 at 60 Hz.
#pragma once
#include "engine/input/input_system.hpp"

namespace orca {

class ScreenControl {
 public:
  static bool fullScreen();
  static void setFullScreen(bool on);
  // Sets the window's size (or the full-screen mode's); refresh rate 0 is the platform's choice.
  static void setResolution(int width, int height, bool fullScreen, int refreshRate = 0);
  // The display's current mode.
  static Resolution currentResolution();

  // A locked cursor stays at the window's centre; pointer motion still moves "Mouse X"/"Mouse Y".
  static void lockCursor(bool locked);
  static bool cursorLocked();
  static void showCursor(bool visible);
  static bool cursorVisible();
};

}  // namespace orca
