/*
 * Runs the input part of each frame: beginFrame() clears old edges, lets the device and then the
 * scripted source feed one InputState, and finishes by smoothing its axes.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input_internal.hpp"
#include "engine/input/virtual_input.hpp"

namespace orca {

InputSystem::InputSystem(std::unique_ptr<InputSource> device) : device_(std::move(device)) {
  VirtualInput::clear();
  input_detail::resetProcessState();
}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::current() { return Engine::exists() ? engine().system<InputSystem>() : nullptr; }

InputSystem& InputSystem::ensure(Engine& e) {
  if (InputSystem* s = e.system<InputSystem>()) return *s;
  return *e.addSystem(std::make_unique<InputSystem>());
}

void InputSystem::beginFrame() {
  state_.beginFrame();
  if (device_) device_->poll(state_);
  scripted_.poll(state_);
  const Time& t = engine().time;
  // Unscaled time keeps axes ramping while game time is stopped; the cap limits the jump after a
  // long frame.
  state_.finishFrame(std::min(t.unscaledDeltaTime, t.maximumDeltaTime));
}

}  // namespace orca
