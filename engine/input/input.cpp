/*
 * Answers game code's input questions by combining two sources: the device state found through
 * state() and the on-screen controls in VirtualInput. Queries for a given key or button OR the
 * two, axes add them, and an unknown name logs once and reads as 0 or false. The process-wide
 * parts also live here: the warning set, the touch switch and the EdgeClock that InputState stamps
 * its edges with. resetProcessState() restores them all when an InputSystem is constructed.
 */
#include "engine/input/input.hpp"

#include <set>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_internal.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/virtual_input.hpp"

namespace orca {
namespace {

// InputState::touch reads this only when a finger lands, so switching it off mid-touch leaves a
// finger already acting as the pointer in that role.
bool g_touchesAsMouse = true;

std::set<std::string>& warned() {
  static std::set<std::string> w;
  return w;
}

// The state queries read: the engine's input system, or an idle state when there is none.
const InputState& state() {
  // An idle InputState still has the default axes, so "Horizontal" reads 0 without a warning here,
  // while a made-up name still logs.
  static const InputState idle;
  InputSystem* s = InputSystem::current();
  return s ? s->state() : idle;
}

std::optional<KeyCode> named(std::string_view name, const char* query) {
  auto k = keyFromName(name);
  if (!k) input_detail::warnOnce(std::string("Input.") + query + ": unknown key name \"" + std::string(name) + "\"");
  return k;
}

bool validButton(int b, const char* query) {
  if (b >= 0 && b < 5) return true;
  input_detail::warnOnce(std::string("Input.") + query + ": no pointer button " + std::to_string(b) +
                         " (buttons are 0 to 4)");
  return false;
}

float axisValue(std::string_view name, bool raw) {
  float device = 0.0f;
  bool known = state().axis(name, raw, device);
  if (!known && !VirtualInput::axisExists(name)) {
    input_detail::warnOnce(std::string(raw ? "Input.getAxisRaw" : "Input.getAxis") + ": no axis named \"" +
                           std::string(name) + "\"");
    return 0.0f;
  }
  // The sum is not clamped: a held key at 1 plus a virtual value of 1 reads 2.
  return device + VirtualInput::axis(name);
}

bool buttonValue(std::string_view name, InputState::Edge edge, const char* query) {
  bool device = false;
  bool known = state().button(name, edge, device);
  if (!known && !VirtualInput::buttonExists(name)) {
    input_detail::warnOnce(std::string("Input.") + query + ": no button named \"" + std::string(name) + "\"");
    return false;
  }
  switch (edge) {
    case InputState::Edge::Held: return device || VirtualInput::button(name);
    case InputState::Edge::Down: return device || VirtualInput::buttonDown(name);
    case InputState::Edge::Up: return device || VirtualInput::buttonUp(name);
  }
  return false;
}

}  // namespace

namespace input_detail {

void warnOnce(const std::string& line) {
  if (warned().insert(line).second) log(line);
}

void resetProcessState() {
  warned().clear();
  g_touchesAsMouse = true;
  edgeClock().reset();
}

// Moves the floor up to the latest stamp once the engine's step count has changed. With stamps 1
// and 2 given before the change, floor_ becomes 2 and only stamps from 3 on count as new.
void EdgeClock::sync() {
  const int64_t steps = Engine::exists() ? engine().time.fixedStepCount : 0;
  if (steps == seenSteps_) return;
  seenSteps_ = steps;
  floor_ = counter_;
}

uint64_t EdgeClock::stamp() {
  // Syncing must come before counting. If the step count had changed and this edge took stamp 3
  // first, the next read would raise floor_ to 3 and no step would see the edge.
  sync();
  return ++counter_;
}

bool EdgeClock::sinceLastStep(uint64_t edge) {
  sync();
  return edge > floor_;
}

EdgeClock& edgeClock() {
  static EdgeClock c;
  return c;
}

bool inPhysicsStep() { return Engine::exists() && engine().time.inFixedStep; }

}  // namespace input_detail

bool Input::getKey(KeyCode k) { return state().key(k) || VirtualInput::key(k); }
bool Input::getKeyDown(KeyCode k) { return state().keyDown(k) || VirtualInput::keyDown(k); }
bool Input::getKeyUp(KeyCode k) { return state().keyUp(k) || VirtualInput::keyUp(k); }

bool Input::getKey(std::string_view name) {
  auto k = named(name, "getKey");
  return k && getKey(*k);
}
bool Input::getKeyDown(std::string_view name) {
  auto k = named(name, "getKeyDown");
  return k && getKeyDown(*k);
}
bool Input::getKeyUp(std::string_view name) {
  auto k = named(name, "getKeyUp");
  return k && getKeyUp(*k);
}

bool Input::anyKey() { return state().anyKey(); }
bool Input::anyKeyDown() { return state().anyKeyDown(); }

float Input::getAxis(std::string_view name) { return axisValue(name, false); }
float Input::getAxisRaw(std::string_view name) { return axisValue(name, true); }

bool Input::getButton(std::string_view name) { return buttonValue(name, InputState::Edge::Held, "getButton"); }
bool Input::getButtonDown(std::string_view name) { return buttonValue(name, InputState::Edge::Down, "getButtonDown"); }
bool Input::getButtonUp(std::string_view name) { return buttonValue(name, InputState::Edge::Up, "getButtonUp"); }

// The range check runs first, so mouseKey is called only with 0 to 4.
bool Input::getMouseButton(int b) { return validButton(b, "getMouseButton") && getKey(mouseKey(b)); }
bool Input::getMouseButtonDown(int b) { return validButton(b, "getMouseButtonDown") && getKeyDown(mouseKey(b)); }
bool Input::getMouseButtonUp(int b) { return validButton(b, "getMouseButtonUp") && getKeyUp(mouseKey(b)); }

vec3 Input::mousePosition() {
  if (Engine::exists() && engine().screen.cursorLocked)
    return {static_cast<float>(engine().screen.width) / 2, static_cast<float>(engine().screen.height) / 2, 0.0f};
  vec2 p = state().pointer();
  return {p.x, p.y, 0.0f};
}

vec2 Input::mouseScrollDelta() { return state().scrollDelta(); }

int Input::touchCount() { return static_cast<int>(state().touches().size()); }

Touch Input::getTouch(int i) {
  const auto& t = state().touches();
  if (i >= 0 && i < static_cast<int>(t.size())) return t[static_cast<size_t>(i)];
  input_detail::warnOnce("Input.getTouch: no touch " + std::to_string(i) + " (" + std::to_string(t.size()) +
                         " touches this frame)");
  // A default Touch has finger 0 and phase Began, so callers cannot tell it from a real one; check
  // touchCount() first.
  return Touch{};
}

bool Input::touchesActAsMouse() { return g_touchesAsMouse; }
void Input::setTouchesActAsMouse(bool on) { g_touchesAsMouse = on; }

const std::string& Input::inputString() { return state().text(); }

void Input::resetInputAxes() {
  // Clears only the smoothed key part; a key still held ramps up again from 0 in the next frame.
  if (InputSystem* s = InputSystem::current()) s->state().resetAxes();
}

}  // namespace orca
