/*
 * Queues input changes as closures stamped with the poll at which they fall due, then applies them
 * to the InputState when poll reaches that number. The public calls all go through at, which keeps
 * the queue sorted, so poll only has to look at its front. Names are resolved to key codes when
 * the call is made, not when it is applied.
 */
#include "engine/input/scripted_input.hpp"

#include <algorithm>
#include <stdexcept>

namespace orca {

void ScriptedInput::at(int afterFrames, std::function<void(InputState&)> fn) {
  // Negative delays count as 0. With polls_ at 3, a delay of 2 gives due 5, applied by the sixth
  // poll.
  int64_t due = polls_ + std::max(afterFrames, 0);
  // Keep the queue ordered by due frame; calls for the same frame stay in call order.
  auto pos = std::upper_bound(queue_.begin(), queue_.end(), due,
                              [](int64_t d, const Pending& p) { return d < p.due; });
  queue_.insert(pos, Pending{due, std::move(fn)});
}

KeyCode ScriptedInput::named(std::string_view name) {
  auto k = keyFromName(name);
  if (!k) throw std::invalid_argument("unknown key name \"" + std::string(name) + "\"");
  return *k;
}

void ScriptedInput::poll(InputState& state) {
  while (!queue_.empty() && queue_.front().due <= polls_) {
    // The entry is moved out and removed before it runs, so the closure may queue more input.
    // Anything it queues with no delay is applied in this same poll, since polls_ has not advanced
    // yet.
    auto fn = std::move(queue_.front().apply);
    queue_.pop_front();
    fn(state);
  }
  ++polls_;
}

void ScriptedInput::keyDown(KeyCode k, int after) {
  at(after, [k](InputState& s) { s.setKey(k, true); });
}

void ScriptedInput::keyUp(KeyCode k, int after) {
  at(after, [k](InputState& s) { s.setKey(k, false); });
}

void ScriptedInput::tap(KeyCode k, int holdFrames) {
  keyDown(k, 0);
  // A hold below 1 would release the key in the same poll that pressed it.
  keyUp(k, std::max(holdFrames, 1));
}

void ScriptedInput::keyDown(std::string_view name, int after) { keyDown(named(name), after); }
void ScriptedInput::keyUp(std::string_view name, int after) { keyUp(named(name), after); }
void ScriptedInput::tap(std::string_view name, int holdFrames) { tap(named(name), holdFrames); }

void ScriptedInput::setAxis(const std::string& name, float value, int after) {
  at(after, [name, value](InputState& s) { s.overrideAxis(name, value); });
}

void ScriptedInput::clearAxis(const std::string& name, int after) {
  at(after, [name](InputState& s) { s.clearAxisOverride(name); });
}

void ScriptedInput::pointerMove(vec2 p, int after) {
  at(after, [p](InputState& s) { s.pointerMoveTo(p); });
}

void ScriptedInput::pointerDown(vec2 p, int button, int after) {
  at(after, [p, button](InputState& s) {
    // The pointer moves first so that the press happens at p.
    s.pointerMoveTo(p);
    s.setKey(mouseKey(button), true);
  });
}

void ScriptedInput::pointerUp(vec2 p, int button, int after) {
  at(after, [p, button](InputState& s) {
    s.pointerMoveTo(p);
    s.setKey(mouseKey(button), false);
  });
}

void ScriptedInput::click(vec2 p, int button) {
  pointerDown(p, button, 0);
  // One poll after the press, like a tap held for one frame.
  pointerUp(p, button, 1);
}

void ScriptedInput::scroll(vec2 d, int after) {
  at(after, [d](InputState& s) { s.scroll(d); });
}

void ScriptedInput::touchBegin(int id, vec2 p, int after) {
  at(after, [id, p](InputState& s) { s.touch(id, TouchPhase::Began, p); });
}

void ScriptedInput::touchMove(int id, vec2 p, int after) {
  at(after, [id, p](InputState& s) { s.touch(id, TouchPhase::Moved, p); });
}

void ScriptedInput::touchEnd(int id, vec2 p, int after) {
  at(after, [id, p](InputState& s) { s.touch(id, TouchPhase::Ended, p); });
}

void ScriptedInput::padAxis(PadAxis a, float v, int after) {
  at(after, [a, v](InputState& s) { s.setPadAxis(a, v); });
}

void ScriptedInput::type(std::string text, int after) {
  at(after, [text = std::move(text)](InputState& s) { s.addText(text); });
}

}  // namespace orca
