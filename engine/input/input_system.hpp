// The input system: polls the device source and the scripted source at the start of every
// frame and keeps the state that Input reads.
//
// In window mode the device source is SDL (sdl_input.hpp): it is the one SDL event pump of
// the program. It ends the run on the window's close request (engine().quit()) and keeps
// engine().screen's width and height in step with the window. Headless runs have no device
// source; the scripted source (scripted()) is always there, in both modes.
#pragma once
#include <memory>

#include "engine/core/system.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/scripted_input.hpp"

namespace orca {

class Engine;

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // 0: the platform's choice
};

// Where device events come from (SDL in window mode).
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Feeds everything that happened since the last poll.
  virtual void poll(InputState& state) = 0;
  // Applies a window size / full-screen change.
  virtual void setResolution(const Resolution& r, bool fullScreen) = 0;
  // The display's current mode.
  virtual Resolution displayResolution() const = 0;
};

class InputSystem final : public System {
 public:
  // `device` may be null (headless).
  explicit InputSystem(std::unique_ptr<InputSource> device = nullptr);
  ~InputSystem() override;

  // The engine's input system, or null when there is none (or no engine).
  static InputSystem* current();
  // Adds a headless input system to `engine` unless it has one; returns it. Call it outside a
  // frame (test set-up), never from a callback.
  static InputSystem& ensure(Engine& engine);

  ScriptedInput& scripted() { return scripted_; }
  InputState& state() { return state_; }
  const InputState& state() const { return state_; }
  InputSource* device() const { return device_.get(); }

  void beginFrame() override;

 private:
  std::unique_ptr<InputSource> device_;
  ScriptedInput scripted_;
  InputState state_;
};

}  // namespace orca
