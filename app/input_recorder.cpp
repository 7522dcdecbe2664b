/*
 * Turns live input into the YAML steps of a scenario. The constructor lays down the starting
 * state; then beginFrame() appends the frame's input events, folding the quiet frames between them
 * into one `frames: N` step, and endFrame() refreshes the closing expectation. write() joins the
 * steps, the pending frames and that expectation into a complete file and leaves the steps and the
 * pending count alone, so it can run repeatedly while the recording goes on.
 */
#include "app/input_recorder.hpp"

#include <cstdio>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"
#include "engine/prefs/prefs.hpp"

namespace app {

namespace {

// 600 frames of kDelta, 1/60 s each, make ten seconds of game time.
constexpr long kWriteEvery = 600;  // frames between rewrites of the file
// The headless screen a scenario plays on: recorded positions are scaled to it.
const orca::Screen kPlayback;

// Control characters become '?', which keeps a step on one line. The cast matters where char is
// signed: without it the bytes of UTF-8 text would be negative, count as below 0x20 and be
// replaced too.
std::string yamlQuoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      out += "?";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string number(double v) {  // enough digits to give the same float back
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

}  // namespace

// Strings are quoted and numbers are not, so the text "5" and the Int 5 stay different in the
// file.
std::string InputRecorder::savedProgress() {
  std::string set;
  for (const std::string& k : orca::Prefs::keys()) {
    auto type = orca::Prefs::type(k);
    if (!type) continue;
    std::string v = *type == orca::Prefs::Type::Int     ? std::to_string(orca::Prefs::getInt(k))
                    : *type == orca::Prefs::Type::Float ? number(orca::Prefs::getFloat(k))
                                                        : yamlQuoted(orca::Prefs::getString(k));
    // A whole Float such as 3 prints as "3", just like an Int; the added ".0" tells them apart.
    // "1e+10" already has an e and stays as it is.
    if (*type == orca::Prefs::Type::Float && v.find_first_of(".e") == std::string::npos) v += ".0";
    set += (set.empty() ? "" : ", ") + yamlQuoted(k) + ": " + v;
  }
  return "prefs: {set: {" + set + "}}";
}

// The order matters: old keys are cleared before the saved ones are set, and both come before the
// load, since the scene may read them. Filling end_ here gives a file written before the first
// endFrame() an expectation too.
InputRecorder::InputRecorder(orca::Engine& engine, std::string file, std::string startScene, std::string savedAtStart)
    : engine_(engine), file_(std::move(file)) {
  steps_.push_back("prefs: {clear: true}");
  steps_.push_back(std::move(savedAtStart));
  steps_.push_back("load: " + yamlQuoted(startScene));
  end_ = endState();
}

// Saves what came after the last periodic write. It uses the end_ kept from the last frame and
// asks the engine for nothing.
InputRecorder::~InputRecorder() { write(); }

void InputRecorder::beginFrame() {
  const orca::vec2 mouse = orca::vec2(orca::Input::mousePosition());
  const int touches = orca::Input::touchCount();
  std::vector<std::string> now;
  // The first event of a frame flushes the quiet frames before it. Three quiet frames and a press
  // in the fourth give `frames: 3`, then the pointer step, and the count restarts at 1 for the
  // fourth frame.
  auto event = [&](const std::string& s) {
    if (now.empty()) flushFrames();
    now.push_back(s);
    step(s);
  };
  for (int i = 0; i < touches; ++i) {
    const orca::Touch t = orca::Input::getTouch(i);
    const char* what = t.phase == orca::TouchPhase::Began   ? "down"
                       : t.phase == orca::TouchPhase::Moved ? "move"
                       : t.phase == orca::TouchPhase::Ended || t.phase == orca::TouchPhase::Canceled ? "up"
                                                                                                    : nullptr;
    // A touch in another phase, such as one held still, writes nothing.
    if (what) event("touch: {finger: " + std::to_string(t.fingerId) + ", " + what + ": " + point(t.position) + "}");
  }
  // A press or release carries its own position, so no move is written beside it. mouse_ starts at
  // -1, so a mouse found elsewhere on the first frame is recorded as a move.
  if (touches == 0 && mouse != mouse_ && !orca::Input::getMouseButtonDown(0) && !orca::Input::getMouseButtonUp(0))
    event("pointer: {move: " + point(mouse) + "}");
  if (touches == 0 && orca::Input::getMouseButtonDown(0)) event("pointer: {down: " + point(mouse) + "}");
  if (touches == 0 && orca::Input::getMouseButtonUp(0)) event("pointer: {up: " + point(mouse) + "}");
  mouse_ = mouse;
  for (int k = 0; k < orca::kKeyCodeCount; ++k) {
    const auto code = static_cast<orca::KeyCode>(k);
    if (code == orca::KeyCode::Mouse0) continue;  // the pointer above
    const bool down = orca::Input::getKeyDown(code), up = orca::Input::getKeyUp(code);
    if (!down && !up) continue;
    const std::string name = orca::keyName(code);
    if (name.empty()) continue;
    if (down) event("key: {down: " + yamlQuoted(name) + "}");
    if (up) event("key: {up: " + yamlQuoted(name) + "}");
  }
  ++idleFrames_;  // this frame runs after its events
}

void InputRecorder::endFrame() {
  end_ = endState();
  if (++framesSinceWrite_ >= kWriteEvery) write();
}

bool InputRecorder::write() {
  framesSinceWrite_ = 0;
  std::string t = "# Recorded with orca --record: the input of a game as played, at a fixed step.\n";
  t += "# `orca scenario FILE` plays it again and checks that it ends where it ended.\n";
  t += "seed: " + std::to_string(kSeed) + "\ndelta: " + number(kDelta) + "\nsteps:\n";
  for (const std::string& s : steps_) t += "  - " + s + "\n";
  // Pending frames go into the text but not into steps_, so a later write can still extend them:
  // 40 now may be 640 next time.
  if (idleFrames_ > 0) t += "  - frames: " + std::to_string(idleFrames_) + "\n";
  t += "  - expect: " + end_ + "\n";
  std::ofstream out(file_, std::ios::trunc);
  out << t;
  if (!out.flush()) {
    // The message appears once, but later writes still try again; text_ keeps the last text that
    // reached the file.
    if (!failed_) std::fprintf(stderr, "orca: cannot write the recording to %s\n", file_.c_str());
    failed_ = true;
    return false;
  }
  text_ = std::move(t);
  return true;
}

void InputRecorder::step(const std::string& yaml) { steps_.push_back(yaml); }

void InputRecorder::flushFrames() {
  if (idleFrames_ > 0) steps_.push_back("frames: " + std::to_string(idleFrames_));
  idleFrames_ = 0;
}

// Scales from the live window to the playback screen: in a window twice as wide, x 400 is written
// as 200. The max with 1 avoids dividing by zero when the window has no size.
std::string InputRecorder::point(orca::vec2 p) const {
  const float sx = static_cast<float>(kPlayback.width) / static_cast<float>(std::max(engine_.screen.width, 1));
  const float sy = static_cast<float>(kPlayback.height) / static_cast<float>(std::max(engine_.screen.height, 1));
  return "[" + number(p.x * sx) + ", " + number(p.y * sy) + "]";
}

// Where the game is: the scene, the level keys and balances, and the player's position.
std::string InputRecorder::endState() {
  std::string e = "{scene: " + yamlQuoted(engine_.activeScene().name()) + ", pref: {";
  bool first = true;
  for (const char* k : {"key", "openlevel", "Coins", "MoneyAmount"}) {
    // A key that was never saved is left out rather than expected to be 0.
    if (!orca::Prefs::hasKey(k)) continue;
    e += std::string(first ? "" : ", ") + k + ": " + std::to_string(orca::Prefs::getInt(k));
    first = false;
  }
  e += "}";
  if (orca::GameObject* p = engine_.findWithTag("Player")) {
    const orca::vec3 at = p->transform().position();
    e += ", field: {object: " + yamlQuoted(p->path()) + ", component: Transform, field: position, value: [" + number(at.x) +
         ", " + number(at.y) + ", " + number(at.z) + "], tolerance: 0.01}";
  }
  return e + "}";
}

}  // namespace app
