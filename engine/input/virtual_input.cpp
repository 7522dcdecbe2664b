/*
 * Keeps on-screen input in one registry of axes, buttons and keys, built on first use. Writers
 * change a Press through press() and release(), which record each edge twice: as a frame number
 * and as an edge-clock stamp. Readers pick the frame number in normal callbacks and the stamp
 * inside physics steps. Writes to axes and buttons go through lookup(), which warns about an
 * unknown name; reads use quiet finds and give 0 or false.
 */
#include "engine/input/virtual_input.hpp"

#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_internal.hpp"

namespace orca {
namespace {

// Edge frames start at -1, so a control that was never pressed matches no frame, not even frame 0.
struct Press {
  bool held = false;
  int64_t downFrame = -1;
  int64_t upFrame = -1;
  uint64_t downAt = 0, upAt = 0;  // edge stamps, for reads inside physics steps
};

// std::less<> lets find() take a string_view without building a std::string for each read.
struct Registry {
  std::map<std::string, float, std::less<>> axes;
  std::map<std::string, Press, std::less<>> buttons;
  std::map<int, Press> keys;
};

Registry& reg() {
  static Registry r;
  return r;
}

// Without an engine the frame counts as 0, so edges can still be recorded.
int64_t frame() { return Engine::exists() ? engine().time.frameCount : 0; }

// A repeated press while held is ignored, so the first edge keeps its frame and stamp and "down"
// is not reported again.
void press(Press& p) {
  if (p.held) return;
  p.held = true;
  p.downFrame = frame();
  p.downAt = input_detail::edgeClock().stamp();
}

void release(Press& p) {
  if (!p.held) return;
  p.held = false;
  p.upFrame = frame();
  p.upAt = input_detail::edgeClock().stamp();
}

// Returns the address of the stored value, or null after the warning. The cast gives both returns
// the same pointer type, which auto* deduction needs.
template <class Map>
auto* lookup(Map& m, std::string_view name, const char* what, const char* call) {
  auto it = m.find(name);
  if (it != m.end()) return &it->second;
  input_detail::warnOnce(std::string("VirtualInput.") + call + ": no " + what + " named \"" + std::string(name) +
                         "\" is registered");
  return static_cast<decltype(&it->second)>(nullptr);
}

const Press* findButton(std::string_view name) {
  auto it = reg().buttons.find(name);
  return it == reg().buttons.end() ? nullptr : &it->second;
}

const Press* findKey(KeyCode k) {
  auto it = reg().keys.find(static_cast<int>(k));
  return it == reg().keys.end() ? nullptr : &it->second;
}

// Outside physics a press in frame 10 reads as down during frame 10 and not in frame 11. A frame
// can hold no physics step or several, so inside steps the stamp decides instead.
bool wentDown(const Press* p) {
  if (!p) return false;
  return input_detail::inPhysicsStep() ? input_detail::edgeClock().sinceLastStep(p->downAt) : p->downFrame == frame();
}

bool wentUp(const Press* p) {
  if (!p) return false;
  return input_detail::inPhysicsStep() ? input_detail::edgeClock().sinceLastStep(p->upAt) : p->upFrame == frame();
}

}  // namespace

bool VirtualInput::registerAxis(std::string_view name) {
  if (!reg().axes.emplace(std::string(name), 0.0f).second) {
    log("VirtualInput.registerAxis: an axis named \"" + std::string(name) + "\" is already registered");
    return false;
  }
  return true;
}

void VirtualInput::setAxis(std::string_view name, float value) {
  if (float* v = lookup(reg().axes, name, "axis", "setAxis")) *v = value;
}

void VirtualInput::removeAxis(std::string_view name) {
  // lookup() yields the value and not an iterator, hence the second find for erase().
  if (lookup(reg().axes, name, "axis", "removeAxis")) reg().axes.erase(reg().axes.find(name));
}

bool VirtualInput::axisExists(std::string_view name) { return reg().axes.find(name) != reg().axes.end(); }

float VirtualInput::axis(std::string_view name) {
  auto it = reg().axes.find(name);
  return it == reg().axes.end() ? 0.0f : it->second;
}

bool VirtualInput::registerButton(std::string_view name) {
  if (!reg().buttons.emplace(std::string(name), Press{}).second) {
    log("VirtualInput.registerButton: a button named \"" + std::string(name) + "\" is already registered");
    return false;
  }
  return true;
}

void VirtualInput::pressButton(std::string_view name) {
  if (Press* p = lookup(reg().buttons, name, "button", "pressButton")) press(*p);
}

void VirtualInput::releaseButton(std::string_view name) {
  if (Press* p = lookup(reg().buttons, name, "button", "releaseButton")) release(*p);
}

void VirtualInput::removeButton(std::string_view name) {
  if (lookup(reg().buttons, name, "button", "removeButton")) reg().buttons.erase(reg().buttons.find(name));
}

bool VirtualInput::buttonExists(std::string_view name) { return findButton(name) != nullptr; }

// operator[] creates the entry on first use. Releasing a key that was never pressed adds an idle
// entry and records no edge.
void VirtualInput::pressKey(KeyCode k) { press(reg().keys[static_cast<int>(k)]); }
void VirtualInput::releaseKey(KeyCode k) { release(reg().keys[static_cast<int>(k)]); }

bool VirtualInput::button(std::string_view name) {
  const Press* p = findButton(name);
  return p && p->held;
}
bool VirtualInput::buttonDown(std::string_view name) { return wentDown(findButton(name)); }
bool VirtualInput::buttonUp(std::string_view name) { return wentUp(findButton(name)); }

bool VirtualInput::key(KeyCode k) {
  const Press* p = findKey(k);
  return p && p->held;
}
bool VirtualInput::keyDown(KeyCode k) { return wentDown(findKey(k)); }
bool VirtualInput::keyUp(KeyCode k) { return wentUp(findKey(k)); }

// Held controls vanish without an up edge, and axes and buttons have to be registered again before
// they can be written.
void VirtualInput::clear() { reg() = Registry{}; }

}  // namespace orca
