// The scenario runner's action steps.
#include <cmath>

#include "app/autoplay.hpp"
#include "app/scenario_run.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/type.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/field_io.hpp"

namespace app {
namespace {

using orca::DataNode;

// Also the largest count the frames step accepts and the cap on autoplay's loop.
constexpr long kMaxFrames = 2'000'000;  // a guard for seconds at a tiny time scale


bool load(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isScalar()) return run.fail("expected a scene name, found " + arg.describe()), false;
  // The mark is taken before loading, so a failure message quotes only log lines written since
  // this load began.
  uint64_t mark = orca::Log::mark();
  if (run.engine.loadSceneNow(arg.scalar)) return true;
  std::string why;
  for (auto& l : orca::Log::since(mark)) why += "\n    " + l;
  run.fail("scene '" + arg.scalar + "' did not load" + why);
  return false;
}

// Entries are applied in the order written, so a clear placed after a set wipes what that set
// stored. A bad entry is recorded and the rest still run, which lets one step report several
// problems.
bool prefs(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isMap()) return run.fail("expected {set: {...}}, {delete: [...]} or {clear: true}"), false;
  for (auto& e : arg.entries) {
    if (e.key == "clear") {
      if (e.value.asBool().value_or(false)) orca::Prefs::deleteAll();
    } else if (e.key == "set" && e.value.isMap()) {
      for (auto& kv : e.value.entries) {
        const DataNode& v = kv.value;
        // The first type that fits decides how the value is stored: 5 becomes an int, 0.5 a float
        // and other scalars text. A whole number outside the 32-bit range is not narrowed to an
        // int but falls through to the later branches.
        if (auto i = v.asInt(); i && *i >= INT32_MIN && *i <= INT32_MAX) orca::Prefs::setInt(kv.key, static_cast<int>(*i));
        else if (auto d = v.asNumber()) orca::Prefs::setFloat(kv.key, static_cast<float>(*d));
        else if (v.isScalar()) orca::Prefs::setString(kv.key, v.scalar);
        else run.fail("saved value of '" + kv.key + "' must be a number or text, found " + v.describe());
      }
    } else if (e.key == "delete" && (e.value.isList() || e.value.isScalar())) {
      if (e.value.isScalar()) orca::Prefs::deleteKey(e.value.scalar);
      for (auto& k : e.value.items) orca::Prefs::deleteKey(k.scalar);
    } else {
      run.fail("unknown prefs action '" + e.key + "' (set, delete or clear)");
    }
  }
  // Success is read from the shared problem list, so the list must be empty when the step starts.
  return run.problems.empty();
}

bool frames(ScenarioRun& run, const DataNode& arg) {
  auto n = arg.asInt();
  if (!n || *n < 0 || *n > kMaxFrames) return run.fail("expected a number of frames, found " + arg.describe()), false;
  run.frames(static_cast<long>(*n));
  return true;
}

// Game seconds, frame by frame; while the time scale is 0, seconds of real time instead.
bool seconds(ScenarioRun& run, const DataNode& arg) {
  auto s = arg.asNumber();
  if (!s || *s < 0) return run.fail("expected a number of seconds, found " + arg.describe()), false;
  // A reference, not a copy: the loop below must see the clock move with each engine step.
  const orca::Time& t = run.engine.time;
  double game0 = t.time, real0 = t.realtimeSinceStartup;
  // The clock is tested before stepping, so a wait of 0 seconds returns without running a frame.
  // With frames that advance game time by 0.25 s, a wait of 1 s returns after four steps.
  for (long n = 0;; ++n) {
    if (t.time - game0 >= *s - 1e-6) return true;  // float frame deltas add up a little short
    // With game time stopped the test above could never come true, so real time since the step
    // began ends the wait instead.
    if (t.timeScale <= 0 && t.realtimeSinceStartup - real0 >= *s - 1e-6) return true;
    if (n >= kMaxFrames) {
      run.fail("game time reached only " + std::to_string(t.time - game0) + " s after " + std::to_string(n) + " frames");
      return false;
    }
    run.engine.step(run.delta);
  }
}

// {down: NAME} / {up: NAME} / {tap: NAME}
bool keyOrButton(ScenarioRun& run, const DataNode& arg, bool isKey) {
  // The size test comes first because the code below reads entries[0] without checking again.
  if (!arg.isMap() || arg.entries.size() != 1 || !arg.entries[0].value.isScalar())
    return run.fail("expected {down: NAME}, {up: NAME} or {tap: NAME}"), false;
  const std::string& what = arg.entries[0].key;
  const std::string& name = arg.entries[0].value.scalar;
  std::string err;
  bool ok = true;
  if (what == "down" || what == "up") {
    ok = isKey ? run.input->key(name, what == "down", err) : run.input->button(name, what == "down", err);
  } else if (what == "tap") {
    // Down in the next frame and up in the one after; the step runs both frames.
    ok = isKey ? run.input->tap(name, err) : run.input->button(name, true, err);
    if (ok) {
      run.frames(1);
      // The input's tap releases a key by itself, while a button was only pressed above and needs
      // its own release, queued after the first frame so that press and release fall in different
      // frames.
      if (!isKey) ok = run.input->button(name, false, err);
      run.frames(1);
    }
  } else {
    return run.fail("expected down, up or tap, found '" + what + "'"), false;
  }
  if (!ok) run.fail(err);
  return ok;
}

// Several axes can be set in one step. No frame is run here, so the values are first felt in a
// later step that runs frames; axes listed before a bad entry have already been set when the step
// fails.
bool axis(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isMap()) return run.fail("expected {AXIS: VALUE}"), false;
  for (auto& e : arg.entries) {
    auto v = e.value.asNumber();
    if (!v) return run.fail("axis '" + e.key + "' needs a number, found " + e.value.describe()), false;
    run.input->axis(e.key, static_cast<float>(*v));
  }
  return true;
}

// Reads a two-item list of numbers; out is written only once both have parsed, so a failure leaves
// it unchanged.
bool point(const DataNode& v, orca::vec2& out) {
  if (!v.isList() || v.items.size() != 2) return false;
  auto x = v.items[0].asNumber(), y = v.items[1].asNumber();
  if (!x || !y) return false;
  out = {static_cast<float>(*x), static_cast<float>(*y)};
  return true;
}

// Events are sent in the order written and no frame runs between them. A scenario that wants the
// game to see a press and a release in separate frames has to put a frames step between two
// pointer steps.
bool pointer(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isMap()) return run.fail("expected {down: [x, y]}, {drag: [x, y]} or {up: [x, y]}"), false;
  for (auto& e : arg.entries) {
    orca::vec2 p;
    if (!point(e.value, p)) return run.fail(e.key + " needs a screen position [x, y], found " + e.value.describe()), false;
    if (e.key == "down") run.input->pointer(ScenarioInput::Pointer::Down, p);
    else if (e.key == "drag" || e.key == "move") run.input->pointer(ScenarioInput::Pointer::Move, p);
    else if (e.key == "up") run.input->pointer(ScenarioInput::Pointer::Up, p);
    else return run.fail("expected down, drag or up, found '" + e.key + "'"), false;
  }
  return true;
}

// One finger of several: {finger: N, down: [x, y]}, then move and up with the same finger.
bool touch(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isMap()) return run.fail("expected {finger: N, down: [x, y]} (or move, up)"), false;
  // Finger 0 is used when none is named. The finger is looked up in a pass of its own, so {down:
  // [10, 20], finger: 2} works the same as with the keys the other way round.
  int finger = 0;
  for (auto& e : arg.entries) {
    if (e.key != "finger") continue;
    auto n = e.value.asNumber();
    // The comparison with the truncated value rejects fractions: 1.5 truncates to 1 and differs.
    if (!n || *n < 0 || *n != static_cast<int>(*n))
      return run.fail("finger needs a whole number from 0, found " + e.value.describe()), false;
    finger = static_cast<int>(*n);
  }
  for (auto& e : arg.entries) {
    if (e.key == "finger") continue;
    orca::vec2 p;
    if (!point(e.value, p)) return run.fail(e.key + " needs a screen position [x, y], found " + e.value.describe()), false;
    if (e.key == "down") run.input->touch(finger, ScenarioInput::Pointer::Down, p);
    else if (e.key == "move" || e.key == "drag") run.input->touch(finger, ScenarioInput::Pointer::Move, p);
    else if (e.key == "up") run.input->touch(finger, ScenarioInput::Pointer::Up, p);
    else return run.fail("expected finger, down, move or up, found '" + e.key + "'"), false;
  }
  return true;
}

// Finds the point that click and drag aim at, and records the reason itself when there is none, so
// callers just return false. Inactive objects are refused here because run.object finds them too.
std::optional<orca::vec2> centre(ScenarioRun& run, const DataNode& path) {
  std::string err;
  orca::GameObject* o = run.object(path, err);
  if (!o) return run.fail(err), std::nullopt;
  if (!o->activeInHierarchy()) return run.fail("'" + path.scalar + "' is inactive"), std::nullopt;
  auto c = run.ui->centreOf(*o, err);
  if (!c) run.fail("'" + path.scalar + "': " + err);
  return c;
}

// A press and release at the object's centre; the step runs both frames.
bool click(ScenarioRun& run, const DataNode& arg) {
  auto c = centre(run, arg);
  if (!c) return false;
  // The centre is measured once, so the release goes to the same point even if the object moves
  // during the first frame.
  run.input->pointer(ScenarioInput::Pointer::Down, *c);
  run.frames(1);
  run.input->pointer(ScenarioInput::Pointer::Up, *c);
  run.frames(1);
  return true;
}

// Press on one object, move in steps to another, release there.
bool drag(ScenarioRun& run, const DataNode& arg) {
  const DataNode* from = arg.get("from");
  const DataNode* to = arg.get("to");
  if (!from || !to) return run.fail("expected {from: PATH, to: PATH}"), false;
  auto a = centre(run, *from);
  // The target is looked up only if the source was found, so a missing source is reported alone.
  // Both points are fixed before the press and do not follow objects that move during the drag.
  auto b = a ? centre(run, *to) : std::nullopt;
  if (!a || !b) return false;
  constexpr int kMoves = 5;
  run.input->pointer(ScenarioInput::Pointer::Down, *a);
  run.frames(1);
  for (int i = 1; i <= kMoves; ++i) {
    // The cast keeps the division from being an integer one, which would give 0 until the last
    // move. From (0, 0) to (100, 50) the moves land on (20, 10), (40, 20) and so on, ending
    // exactly on the target before the release.
    run.input->pointer(ScenarioInput::Pointer::Move, *a + (*b - *a) * (static_cast<float>(i) / kMoves));
    run.frames(1);
  }
  run.input->pointer(ScenarioInput::Pointer::Up, *b);
  run.frames(1);
  return true;
}

// Writes the last rendered frame to the PNG file named; a headless run renders nothing and
// skips the step.
bool screenshot(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isScalar() || arg.scalar.empty()) return run.fail("screenshot needs a file name"), false;
  const auto* render = run.engine.system<orca::RenderSystem>();
  // A run without a render system passes as well, so the same scenario works with and without a
  // screen.
  if (!render || render->headless()) return true;
  std::string error;
  if (!render->readScreen().writePng(arg.scalar, error)) return run.fail("screenshot: " + error), false;
  return true;
}

bool call(ScenarioRun& run, const DataNode& arg) {
  orca::Component* c = run.component(arg, "call");
  const DataNode* op = arg.get("operation");
  // run.component has already recorded why it returned null, so no second message is added.
  if (!c) return false;
  if (!op || !op->isScalar()) return run.fail("call needs an operation"), false;
  const orca::Operation* o = c->type()->op(op->scalar);
  if (!o) return run.fail(c->className() + " has no operation '" + op->scalar + "'"), false;
  orca::Value v;
  if (const DataNode* a = arg.get("argument")) {
    // The argument's type follows from its text, tried as int, float, bool and then plain text: 3
    // is passed as an int and 0.5 as a float. Without an argument the operation gets a
    // default-made Value.
    if (auto i = a->asInt()) v = static_cast<int>(*i);
    else if (auto d = a->asNumber()) v = static_cast<float>(*d);
    else if (auto b = a->asBool()) v = *b;
    else v = a->scalar;
  }
  uint64_t mark = orca::Log::mark();
  run.engine.call(c, op->scalar.c_str(), [&] { o->call(*c, v); });
  // Failures inside the operation are recognised by how their log lines begin; rfind with position
  // 0 matches only at the start. Changing the wording of those lines would make failed calls pass
  // here.
  for (auto& l : orca::Log::since(mark))
    if (l.rfind("Error in ", 0) == 0 || l.rfind("Missing reference", 0) == 0) run.fail("the call failed: " + l);
  return run.problems.empty();
}

// The bot swims (it presses no buttons) for up to the given seconds of game time, or until
// the game stops (an end popup leaves the time scale at 0).
bool autoplay(ScenarioRun& run, const DataNode& arg) {
  auto s = arg.asNumber();
  if (!s || *s <= 0) return run.fail("expected the seconds the bot may swim, found " + arg.describe()), false;
  Autoplay bot({.pressButtons = false, .print = false});
  // The limit is in game time, so a slowed time scale takes more frames to reach it. Reaching the
  // limit is a normal end, not a failure.
  const double end = run.engine.time.time + *s;
  for (long i = 0; i < kMaxFrames && run.engine.time.time + 1e-9 < end; ++i) {
    bot.tick(run.engine);
    run.frames(1);
    // Tested after the frame, so at least one frame runs even if the game is already stopped.
    if (run.engine.time.timeScale == 0) break;
  }
  return true;
}

bool set(ScenarioRun& run, const DataNode& arg) {
  orca::Component* c = run.component(arg, "set");
  const DataNode* field = arg.get("field");
  const DataNode* value = arg.get("value");
  if (!c) return false;
  if (!field || !field->isScalar() || !value) return run.fail("set needs field and value"), false;
  orca::FieldPath path;
  const orca::TypeDesc* leaf = nullptr;
  std::string err;
  // Resolves the field text against the component's type, giving the path to the field and the
  // type of the value at its end; the reader below needs both to convert and store the value.
  if (!orca::parseFieldPath(*c->type(), field->scalar, path, leaf, err)) return run.fail(err), false;
  orca::LoadErrors errors;
  orca::ScenePathScope scope(run.engine.activeScene());
  orca::ValueReader r;
  r.file = run.file;
  r.errors = &errors;
  r.scope = &scope;
  r.className = c->className();
  r.read(*c, path, *leaf, *value);
  // The reader collects its errors instead of stopping the run, so they are copied into the step's
  // problems here, each with its class and field.
  for (auto& e : errors) run.fail(e.className + "." + e.field + ": " + e.message);
  return errors.empty();
}

}  // namespace

// A list or map has no text of its own, so its description is returned instead.
std::string scalarText(const DataNode& v) { return v.isScalar() ? v.scalar : v.describe(); }

// Passes the step to its handler, where false means failure and the reasons are in run.problems.
// The names must stay in line with isAction; one accepted there without a branch here ends at the
// last lines as an unknown step.
bool runAction(ScenarioRun& run, const std::string& action, const DataNode& arg) {
  if (action == "load") return load(run, arg);
  if (action == "prefs") return prefs(run, arg);
  if (action == "frames") return frames(run, arg);
  if (action == "seconds") return seconds(run, arg);
  if (action == "key") return keyOrButton(run, arg, true);
  if (action == "button") return keyOrButton(run, arg, false);
  if (action == "axis") return axis(run, arg);
  if (action == "pointer") return pointer(run, arg);
  if (action == "touch") return touch(run, arg);
  if (action == "click") return click(run, arg);
  if (action == "drag") return drag(run, arg);
  if (action == "call") return call(run, arg);
  if (action == "set") return set(run, arg);
  if (action == "autoplay") return autoplay(run, arg);
  if (action == "screenshot") return screenshot(run, arg);
  run.fail("unknown step");
  return false;
}

}  // namespace app
