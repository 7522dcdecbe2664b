// Named virtual axes, buttons and keys that on-screen controls publish.
//
// A control registers its axis or button by name when it is enabled, writes its value while
// it is used and removes it when it is disabled. Readers go through Input (getAxis, getButton,
// getKey...) and get the virtual value added to the device value of the same name. Virtual
// keys let an on-screen button stand in for a keyboard key ("H" to hit, "Escape" to go back).
//
// A press or release is an edge for the frame in which it happens (engine frame count), so a
// button pressed by a pointer event is "down" for the rest of that frame's callbacks; inside
// physics steps it is an edge for the first step that follows it, as device edges are.
//
// Registering a name that is already registered logs one line and keeps the existing control
// (and its value); writing or removing a name that is not registered logs one line and does
// nothing. The registry is process-wide; creating an input system clears it.
#pragma once
#include <string>
#include <string_view>

#include "engine/input/key_code.hpp"

namespace orca {

class VirtualInput {
 public:
  // Axes.
  static bool registerAxis(std::string_view name);  // false (and a log line) when already there
  static void setAxis(std::string_view name, float value);
  static void removeAxis(std::string_view name);
  static bool axisExists(std::string_view name);
  static float axis(std::string_view name);  // 0 when not registered

  // Buttons.
  static bool registerButton(std::string_view name);
  static void pressButton(std::string_view name);
  static void releaseButton(std::string_view name);
  static void removeButton(std::string_view name);
  static bool buttonExists(std::string_view name);

  // Keys pressed by on-screen controls (no registration needed).
  static void pressKey(KeyCode k);
  static void releaseKey(KeyCode k);

  // Reads used by Input.
  static bool button(std::string_view name);
  static bool buttonDown(std::string_view name);
  static bool buttonUp(std::string_view name);
  static bool key(KeyCode k);
  static bool keyDown(KeyCode k);
  static bool keyUp(KeyCode k);

  // Forgets every virtual control.
  static void clear();
};

}  // namespace orca
