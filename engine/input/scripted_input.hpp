// Input written by a script, for headless runs, tests and the scenario runner.
//
// Every call takes effect when the input system next polls, at the start of the next engine
// frame, or `afterFrames` frames after that; calls made between two frames are applied in the
// order they were made. So `tap(KeyCode::H)` followed by one engine step makes H down (and
// held) in that frame only, and up in the frame after.
//
// Positions are pixels from the bottom-left corner of the screen. Key names follow
// key_code.hpp; an unknown name throws std::invalid_argument naming it, before anything is
// queued.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/key_code.hpp"

namespace orca {

class ScriptedInput {
 public:
  // Keys (and pointer or pad buttons as key codes).
  void keyDown(KeyCode k, int afterFrames = 0);
  void keyUp(KeyCode k, int afterFrames = 0);
  // Down in the next frame, up `holdFrames` frames later (at least 1).
  void tap(KeyCode k, int holdFrames = 1);
  void keyDown(std::string_view name, int afterFrames = 0);
  void keyUp(std::string_view name, int afterFrames = 0);
  void tap(std::string_view name, int holdFrames = 1);

  // A named axis held at `value` (in place of the devices' value; smoothed and raw alike)
  // until cleared. Any name may be held, including names no device axis has.
  void setAxis(const std::string& name, float value, int afterFrames = 0);
  void clearAxis(const std::string& name, int afterFrames = 0);

  // Pointer.
  void pointerMove(vec2 position, int afterFrames = 0);
  void pointerDown(vec2 position, int button = 0, int afterFrames = 0);  // moves there, then presses
  void pointerUp(vec2 position, int button = 0, int afterFrames = 0);    // moves there, then releases
  // Down at `position` in the next frame, up there in the frame after.
  void click(vec2 position, int button = 0);
  void scroll(vec2 delta, int afterFrames = 0);

  // Touches, by any id of the caller's choosing (one id per finger).
  void touchBegin(int id, vec2 position, int afterFrames = 0);
  void touchMove(int id, vec2 position, int afterFrames = 0);
  void touchEnd(int id, vec2 position, int afterFrames = 0);

  // Controller sticks, held until changed.
  void padAxis(PadAxis axis, float value, int afterFrames = 0);
  // Text typed in one frame.
  void type(std::string text, int afterFrames = 0);

  // True when nothing is waiting to be applied.
  bool idle() const { return queue_.empty(); }
  // Drops everything still queued (held keys stay held).
  void clear() { queue_.clear(); }

  // Applies what is due this frame (called by the input system).
  void poll(InputState& state);

 private:
  struct Pending {
    int64_t due;
    std::function<void(InputState&)> apply;
  };
  void at(int afterFrames, std::function<void(InputState&)> fn);
  static KeyCode named(std::string_view name);

  std::deque<Pending> queue_;  // in order of due frame, then of calls
  int64_t polls_ = 0;          // frames polled so far
};

}  // namespace orca
