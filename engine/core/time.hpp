// Frame time, game time, real time and the time scale; screen and application values.
#pragma once
#include <cstdint>

namespace orca {

struct Time {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // this frame's game-time delta (fixed step inside physics steps)
  float unscaledDeltaTime = 0.0f;  // this frame's real delta
  double time = 0.0;               // game time since start
  double realtimeSinceStartup = 0.0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  // Physics steps run so far; a frame whose time is stopped counts as one (input uses it so each
  // press reaches exactly one physics step, and presses made while paused reach none).
  int64_t fixedStepCount = 0;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct Screen {
  int width = 1920;
  int height = 1080;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int targetFrameRate = -1;
  bool cursorVisible = true;
  bool cursorLocked = false;
  int sleepTimeout = 0;
};

}  // namespace orca
