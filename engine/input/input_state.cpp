/*
 * Turns raw device events into one frame of input state. beginFrame() clears the last frame's
 * edges and motion, the sources then feed keys, pointer, touches and sticks, and finishFrame()
 * ramps the smoothed axes and publishes the touch list; reading comes after that. Each key edge is
 * kept twice: as a bit that lasts one frame, and as an EdgeClock stamp for reads inside physics
 * steps. Taps that begin and end within one frame have their release put off to the next
 * beginFrame(), so both edges can be seen.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input_internal.hpp"

namespace orca {
namespace {

int index(KeyCode k) {
  // Slot 0 and codes out of range give -1, which callers must test before indexing the bitsets and
  // stamp arrays.
  int i = static_cast<int>(k);
  return i > 0 && i < kKeyCodeCount ? i : -1;
}

float moveTowards(float v, float target, float maxStep) {
  // Landing on the target when it is within reach prevents overshoot: from 0.95 towards 1 with a
  // step of 0.15 gives 1, not 1.1.
  if (std::fabs(target - v) <= maxStep) return target;
  return v + (target > v ? maxStep : -maxStep);
}

InputAxis smoothedKeys(std::string name, std::vector<KeyCode> pos, std::vector<KeyCode> neg, AxisSource stick) {
  InputAxis a;
  a.name = std::move(name);
  a.positive = std::move(pos);
  a.negative = std::move(neg);
  a.analog = stick;
  a.smoothed = true;
  a.sensitivity = 3.0f;
  a.gravity = 3.0f;
  a.dead = 0.19f;
  a.snap = true;
  return a;
}

InputAxis analogOnly(std::string name, AxisSource src, float scale, float dead) {
  InputAxis a;
  a.name = std::move(name);
  a.analog = src;
  a.scale = scale;
  a.dead = dead;
  return a;
}

InputAxis buttonOf(std::string name, std::vector<KeyCode> keys) {
  InputAxis a;
  a.name = std::move(name);
  a.positive = std::move(keys);
  return a;
}

}  // namespace

std::vector<InputAxis> defaultAxes() {
  return {
      smoothedKeys("Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A},
                   AxisSource::LeftStickX),
      smoothedKeys("Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S},
                   AxisSource::LeftStickY),
      analogOnly("Mouse X", AxisSource::MouseX, 0.1f, 0.0f),
      analogOnly("Mouse Y", AxisSource::MouseY, 0.1f, 0.0f),
      analogOnly("Mouse ScrollWheel", AxisSource::Wheel, 0.1f, 0.0f),
      analogOnly("RightStickHorizontal", AxisSource::RightStickX, 1.0f, 0.19f),
      analogOnly("RightStickVertical", AxisSource::RightStickY, 1.0f, 0.19f),
      buttonOf("Fire1", {KeyCode::Mouse0, KeyCode::LeftControl, KeyCode::PadA}),
      buttonOf("Jump", {KeyCode::Space, KeyCode::PadB}),
  };
}

InputState::InputState() {
  for (auto& a : defaultAxes()) axes_.push_back({std::move(a), 0.0f});
}

// ---- feeding ------------------------------------------------------------------------

void InputState::setKey(KeyCode k, bool down) {
  int i = index(k);
  if (i < 0) return;
  if (down) {
    if (deferredUp_[i]) {
      deferredUp_.reset(i);  // pressed again before the deferred release: stays held
      return;
    }
    if (held_[i]) return;  // key repeat
    held_.set(i);
    down_.set(i);
    downAt_[i] = input_detail::edgeClock().stamp();
    return;
  }
  if (!held_[i] || deferredUp_[i]) return;
  // Without this a quick tap would never read as held. Tapped in frame 5, the key is held and down
  // in 5; beginFrame() of 6 drops it and raises the up edge.
  if (down_[i]) {
    deferredUp_.set(i);  // released in the frame it went down: held for this frame
    return;
  }
  held_.reset(i);
  up_.set(i);
  upAt_[i] = input_detail::edgeClock().stamp();
}

void InputState::pointerMoveTo(vec2 p) {
  // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
  pointerDelta_ += p - pointer_;
  pointer_ = p;
}

void InputState::pointerMoveBy(vec2 d) { pointerDelta_ += d; }

void InputState::scroll(vec2 d) { scroll_ += d; }

void InputState::setPadAxis(PadAxis a, float v) {
  // NaN would pass through the clamp, so a non-finite value is dropped and the stick keeps its
  // last one.
  if (a >= PadAxis::Count || !std::isfinite(v)) return;
  pad_[static_cast<int>(a)] = std::clamp(v, -1.0f, 1.0f);
}

void InputState::addText(std::string_view utf8) { text_ += utf8; }

// axis() looks here before the axis list, so an override also answers for a name no axis has.
// button() ignores overrides.
void InputState::overrideAxis(const std::string& name, float v) { overrides_[name] = v; }

void InputState::clearAxisOverride(const std::string& name) { overrides_.erase(name); }

int InputState::freeFingerId() const {
  // Picks the lowest free number: with 0 and 2 in use the new finger gets 1. A touch that ended
  // this frame still occupies its id.
  for (int id = 0;; ++id) {
    bool used = std::any_of(touchSlots_.begin(), touchSlots_.end(),
                            [&](const TouchSlot& s) { return s.touch.fingerId == id; });
    if (!used) return id;
  }
}

void InputState::touch(int64_t sourceId, TouchPhase phase, vec2 pos) {
  auto it = std::find_if(touchSlots_.begin(), touchSlots_.end(),
                         [&](const TouchSlot& s) { return s.sourceId == sourceId; });
  bool ended = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  if (it == touchSlots_.end()) {
    if (phase != TouchPhase::Began) return;  // a finger we never saw go down
    TouchSlot s{sourceId, Touch{freeFingerId(), pos, vec2{0.0f}, TouchPhase::Began}, false};
    touchSlots_.push_back(s);
    if (Input::touchesActAsMouse() && pointerTouch_ < 0) {
      // The pointer jumps to where the finger lands: a new place, not motion ("Mouse X" stays 0).
      pointerTouch_ = sourceId;
      pointer_ = pos;
      setKey(KeyCode::Mouse0, true);
    }
    return;
  }
  Touch& t = it->touch;
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled || it->endPending) return;
  t.deltaPosition += pos - t.position;
  t.position = pos;
  if (ended) {
    if (t.phase == TouchPhase::Began) it->endPending = true;  // ends next frame
    else t.phase = phase;
  } else if (t.phase != TouchPhase::Began) {
    t.phase = TouchPhase::Moved;
  }
  if (sourceId != pointerTouch_) return;
  pointerMoveTo(pos);
  if (ended) {
    // For a touch that pressed Mouse0 in this same frame, setKey() defers the release just as
    // endPending defers the touch's end, so both finish in the next frame.
    setKey(KeyCode::Mouse0, false);
    pointerTouch_ = -1;
  }
}

// ---- the frame ------------------------------------------------------------------------

void InputState::beginFrame() {
  down_.reset();
  up_.reset();
  up_ |= deferredUp_;
  held_ &= ~deferredUp_;
  if (deferredUp_.any()) {
    // Stamped now rather than when the release arrived, so the up edge counts from this frame and
    // its stamp is later than that of the press.
    for (int i = 0; i < kKeyCodeCount; ++i)
      if (deferredUp_[i]) upAt_[i] = input_detail::edgeClock().stamp();
    deferredUp_.reset();
  }
  pointerDelta_ = vec2{0.0f};
  scroll_ = vec2{0.0f};
  text_.clear();
  std::erase_if(touchSlots_, [](const TouchSlot& s) {
    return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
  });
  for (auto& s : touchSlots_) {
    s.touch.deltaPosition = vec2{0.0f};
    s.touch.phase = s.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
    s.endPending = false;
  }
}

void InputState::finishFrame(float dt) {
  touches_.clear();
  for (auto& s : touchSlots_) touches_.push_back(s.touch);
  for (auto& a : axes_) {
    if (!a.def.smoothed) continue;
    float target = keyTarget(a.def);
    if (target != 0.0f) {
      // With value 0.6, target -1, sensitivity 3 and dt 0.1, the value snaps to 0 and then reaches
      // -0.3; without the snap it would still be 0.3.
      if (a.def.snap && a.value * target < 0.0f) a.value = 0.0f;
      a.value = a.def.sensitivity > 0 ? moveTowards(a.value, target, a.def.sensitivity * dt) : target;
    } else {
      // Opposite keys held together also end up here, since keyTarget() gives 0 for them.
      a.value = a.def.gravity > 0 ? moveTowards(a.value, 0.0f, a.def.gravity * dt) : 0.0f;
    }
  }
}

// ---- reading --------------------------------------------------------------------------

bool InputState::key(KeyCode k) const {
  int i = index(k);
  return i >= 0 && held_[i];
}

bool InputState::keyDown(KeyCode k) const {
  int i = index(k);
  if (i < 0) return false;
  // down_ is wiped every frame, so a step reads the stamp, which outlasts frames that run no step.
  return input_detail::inPhysicsStep() ? input_detail::edgeClock().sinceLastStep(downAt_[i]) : down_[i];
}

bool InputState::keyUp(KeyCode k) const {
  int i = index(k);
  if (i < 0) return false;
  return input_detail::inPhysicsStep() ? input_detail::edgeClock().sinceLastStep(upAt_[i]) : up_[i];
}

bool InputState::anyKeyDown() const {
  if (!input_detail::inPhysicsStep()) return down_.any();
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (input_detail::edgeClock().sinceLastStep(downAt_[i])) return true;
  return false;
}

// With the latest down and up of a key both among the edges read, the later one tells the order:
// a press then a release (a tap) was not held before; a release then a new press was.
bool InputState::heldBefore(int i) const {
  const KeyCode k = static_cast<KeyCode>(i);
  // With no press among the edges, a key that is held or has just gone up must have been held
  // already.
  if (!keyDown(k)) return key(k) || keyUp(k);
  return keyUp(k) && upAt_[i] <= downAt_[i];
}

float InputState::keyTarget(const InputAxis& a) const {
  float t = 0.0f;
  if (std::any_of(a.positive.begin(), a.positive.end(), [&](KeyCode k) { return key(k); })) t += 1.0f;
  if (std::any_of(a.negative.begin(), a.negative.end(), [&](KeyCode k) { return key(k); })) t -= 1.0f;
  return t;
}

float InputState::analogValue(const InputAxis& a) const {
  float v = 0.0f;
  switch (a.analog) {
    case AxisSource::None: return 0.0f;
    case AxisSource::MouseX: v = pointerDelta_.x; break;
    case AxisSource::MouseY: v = pointerDelta_.y; break;
    case AxisSource::Wheel: v = scroll_.y; break;
    case AxisSource::LeftStickX: v = padAxis(PadAxis::LeftX); break;
    case AxisSource::LeftStickY: v = padAxis(PadAxis::LeftY); break;
    case AxisSource::RightStickX: v = padAxis(PadAxis::RightX); break;
    case AxisSource::RightStickY: v = padAxis(PadAxis::RightY); break;
  }
  // Values past the dead zone are not rescaled: with dead 0.19 and scale 1, 0.18 reads 0 and 0.2
  // reads 0.2.
  if (std::fabs(v) < a.dead) return 0.0f;
  return v * a.scale;
}

const InputState::AxisSlot* InputState::slot(std::string_view name) const {
  for (auto& a : axes_)
    if (a.def.name == name) return &a;
  return nullptr;
}

// The pointer leads into axes_; defineAxis() may reallocate the list or overwrite that entry, so
// do not keep it.
const InputAxis* InputState::findAxis(std::string_view name) const {
  const AxisSlot* s = slot(name);
  return s ? &s->def : nullptr;
}

bool InputState::axis(std::string_view name, bool raw, float& out) const {
  if (auto o = overrides_.find(name); o != overrides_.end()) {
    out = o->second;
    return true;
  }
  const AxisSlot* s = slot(name);
  if (!s) return false;
  float keys = raw || !s->def.smoothed ? keyTarget(s->def) : s->value;
  float analog = analogValue(s->def);
  // The stronger input wins instead of adding: keys at 0.5 and stick at -0.8 give -0.8, and a tie
  // goes to the keys.
  out = std::fabs(analog) > std::fabs(keys) ? analog : keys;
  return true;
}

bool InputState::button(std::string_view name, Edge edge, bool& out) const {
  const AxisSlot* s = slot(name);
  if (!s) return false;
  auto any = [&](auto test) {
    return std::any_of(s->def.positive.begin(), s->def.positive.end(), test) ||
           std::any_of(s->def.negative.begin(), s->def.negative.end(), test);
  };
  bool held = any([&](KeyCode k) { return key(k); });
  // Held before through one of its keys: another key going down is no new press.
  bool heldBefore = any([&](KeyCode k) { return index(k) >= 0 && this->heldBefore(index(k)); });
  // Several keys act as one button: with Mouse0 held, pressing LeftControl gives no Down for
  // "Fire1", and releasing one of the two gives no Up while the other stays held.
  switch (edge) {
    case Edge::Held: out = held; break;
    case Edge::Down: out = !heldBefore && any([&](KeyCode k) { return keyDown(k); }); break;
    case Edge::Up: out = !held && any([&](KeyCode k) { return keyUp(k); }); break;
  }
  return true;
}

void InputState::defineAxis(InputAxis a) {
  for (auto& s : axes_)
    if (s.def.name == a.name) {
      // Redefining an axis drops its ramp, so the new one starts from 0.
      s = {std::move(a), 0.0f};
      return;
    }
  axes_.push_back({std::move(a), 0.0f});
}

void InputState::resetAxes() {
  for (auto& a : axes_) a.value = 0.0f;
}

}  // namespace orca
