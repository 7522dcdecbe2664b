/*
 * Keeps a list of pointer samples that the setters change and pointers copies out on each read.
 * Positions and presses last between reads, while scroll and typed text are handed over once and
 * then cleared.
 */
#include "engine/ui/ui_input.hpp"

#include <algorithm>
#include <utility>

namespace orca {

PointerSample& ScriptedUiInput::find(int id) {
  auto it = std::find_if(samples_.begin(), samples_.end(), [id](const PointerSample& s) { return s.id == id; });
  if (it != samples_.end()) return *it;
  samples_.push_back({id, vec2(0), false, vec2(0)});
  return samples_.back();
}

void ScriptedUiInput::moveTo(vec2 p, int id) { find(id).position = p; }

void ScriptedUiInput::press(vec2 p, int id) {
  PointerSample& s = find(id);
  s.position = p;
  s.pressed = true;
}

void ScriptedUiInput::release(int id) {
  // A released touch leaves the list; the mouse, id -1, stays and is only marked as not pressed.
  if (id != -1) {
    std::erase_if(samples_, [id](const PointerSample& s) { return s.id == id; });
    return;
  }
  find(id).pressed = false;
}

void ScriptedUiInput::pointers(std::vector<PointerSample>& out) {
  for (PointerSample s : samples_) {
    if (s.id == -1) s.scroll = scroll_;
    out.push_back(s);
  }
  scroll_ = vec2(0);
}

std::string ScriptedUiInput::typed() { return std::exchange(typed_, {}); }

}  // namespace orca
