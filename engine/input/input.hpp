// What game code asks of input: keys, pointer, touches, named axes and buttons.
//
// All queries describe the current frame. Edges ("down", "up") are true for the whole frame in
// which the key or button changed, in every callback of that frame. Inside a physics step an
// edge is true for the first step that follows it and no other: a tap in a frame with no step
// reaches the next one, a frame with two steps sees it once, and presses made while time is
// stopped reach none. A key pressed and released between two frames counts as held for one
// frame: down in that frame, up in the next.
//
// Named axes and buttons read the sum of the device value and the value that on-screen
// controls publish under the same name through VirtualInput. The built-in names:
//   axes    "Horizontal", "Vertical"  smoothed: arrows / A,D / W,S and the left stick; a held
//                                     key ramps the value to ±1 at 3 per second and it falls
//                                     back at 3 per second (reversing snaps through 0 first)
//           "Mouse X", "Mouse Y"      pointer motion this frame × 0.1 (right and up positive)
//           "Mouse ScrollWheel"       wheel motion this frame × 0.1
//           "RightStickHorizontal", "RightStickVertical"   the right stick (up positive)
//   buttons "Fire1"  left pointer button, left Ctrl, pad A
//           "Jump"   space, pad B
// Asking for a key or axis name that does not exist logs one line naming it (once per name)
// and reads as 0 / false.
//
// With no input system in the engine (some unit tests), device queries read as idle; virtual
// controls still work.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"

namespace orca {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;           // small number, unique among the touches down at once
  vec2 position{0.0f};        // pixels, bottom-left origin
  vec2 deltaPosition{0.0f};   // motion since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Keys (by code or by name; see key_code.hpp for names).
  static bool getKey(KeyCode k);
  static bool getKeyDown(KeyCode k);
  static bool getKeyUp(KeyCode k);
  static bool getKey(std::string_view name);
  static bool getKeyDown(std::string_view name);
  static bool getKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();

  // Named axes: smoothed and raw (-1, 0 or 1 for keys; dead zone only for sticks).
  static float getAxis(std::string_view name);
  static float getAxisRaw(std::string_view name);
  // Named buttons.
  static bool getButton(std::string_view name);
  static bool getButtonDown(std::string_view name);
  static bool getButtonUp(std::string_view name);

  // Pointer: buttons 0 (primary), 1 (secondary), 2 (middle).
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // Pixels from the bottom-left corner of the window (z is 0). A locked cursor sits at the centre.
  static vec3 mousePosition();
  // Wheel motion this frame (y positive away from the user).
  static vec2 mouseScrollDelta();

  // Touches down this frame, in the order they began (ended ones are listed in the frame they end).
  static int touchCount();
  // Touch `index` (0 .. touchCount()-1); an index out of range logs and reads as a default touch.
  static Touch getTouch(int index);
  // While on (the default), the first finger down also acts as pointer button 0 and moves the
  // pointer.
  static bool touchesActAsMouse();
  static void setTouchesActAsMouse(bool on);

  // Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();
  // Sets every smoothed axis back to 0 at once.
  static void resetInputAxes();
};

}  // namespace orca
