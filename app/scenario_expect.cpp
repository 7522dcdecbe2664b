// The scenario runner's expectations: each names what it expected and what it found.
#include <cmath>
#include <memory>

#include "app/scenario_run.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/field_io.hpp"
#include "engine/ui/graphic.hpp"

namespace app {
namespace {

using orca::DataNode;

// Used by field checks without a tolerance of their own and by Float prefs.
constexpr double kTolerance = 1e-4;

// One line: scalars as they are, lists as [a, b], maps as {k: v}.
std::string flow(const DataNode& v) {
  switch (v.type) {
    case DataNode::Type::Null: return "nothing";
    // Keeps the quotes, so a message shows the text "1" and the number 1 differently.
    case DataNode::Type::Scalar: return v.quoted ? "\"" + v.scalar + "\"" : v.scalar;
    case DataNode::Type::List: {
      std::string s = "[";
      for (size_t i = 0; i < v.items.size(); ++i) s += (i ? ", " : "") + flow(v.items[i]);
      return s + "]";
    }
    case DataNode::Type::Map: {
      std::string s = "{";
      for (size_t i = 0; i < v.entries.size(); ++i) s += (i ? ", " : "") + v.entries[i].key + ": " + flow(v.entries[i].value);
      return s + "}";
    }
  }
  return {};
}

// Lets a check take one value or a list of them. The pointers lead into v, so v must outlive the
// result. An empty list gives no entries, and a check that loops over it passes.
std::vector<const DataNode*> listOf(const DataNode& v) {
  std::vector<const DataNode*> out;
  if (v.isList())
    for (auto& i : v.items) out.push_back(&i);
  else
    out.push_back(&v);
  return out;
}

// Handles active, inactive, exists and gone. "exists" asks only that the lookup succeeds, so it
// has no branch of its own below.
void objects(ScenarioRun& run, const DataNode& v, const std::string& what) {
  for (const DataNode* p : listOf(v)) {
    std::string err;
    orca::GameObject* o = run.object(*p, err);
    // An object marked for removal already counts as gone, so the scenario need not run another
    // frame first.
    bool gone = o == nullptr || o->removalPending();
    if (what == "gone") {
      if (!gone) run.fail("expected '" + p->scalar + "' gone, found it " + (o->activeInHierarchy() ? "active" : "inactive"));
      continue;
    }
    if (!o) {
      run.fail("expected '" + scalarText(*p) + "' " + what + ", found no such object (" + err + ")");
    } else if (what == "active" && !o->activeInHierarchy()) {
      // When the object's own flag is on, something above it must be off, and the message says so.
      run.fail("expected '" + p->scalar + "' active, found it inactive" + (o->activeSelf() ? " (a parent is inactive)" : ""));
    } else if (what == "inactive" && o->activeInHierarchy()) {
      run.fail("expected '" + p->scalar + "' inactive, found it active");
    }
  }
}

// Reads the transform through its accessors, which give world and local values, instead of through
// described fields. The caller must have checked that `object` is there. Failures go to
// run.fail(), so the result may be ignored.
bool transformField(ScenarioRun& run, const DataNode& spec, const std::string& field, const DataNode& value,
                    double tol) {
  std::string err;
  orca::GameObject* o = run.object(*spec.get("object"), err);
  if (!o) return run.fail(err), false;
  orca::Transform& t = o->transform();
  orca::vec3 found;
  if (field == "position") found = t.position();
  else if (field == "localPosition") found = t.localPosition();
  else if (field == "eulerAngles" || field == "rotation") found = t.eulerAngles();
  else if (field == "localEulerAngles" || field == "localRotation") found = t.localEulerAngles();
  else if (field == "localScale" || field == "scale") found = t.localScale();
  else return run.fail("Transform has no field '" + field + "' (position, localPosition, eulerAngles, localEulerAngles, localScale)"), false;
  orca::vec3 want;
  orca::ValueReader r;
  orca::LoadErrors errors;
  r.errors = &errors;
  if (!r.readValue(*orca::typeOf<orca::vec3>(), &want, value, field)) return run.fail("expected value: " + errors[0].message), false;
  // The first letters are left off so that eulerAngles and localEulerAngles both match, as do
  // rotation and localRotation.
  bool angles = field.find("uler") != std::string::npos || field.find("otation") != std::string::npos;
  for (int i = 0; i < 3; ++i) {
    double d = std::fabs(found[i] - want[i]);
    // Measures the shorter way round the circle. 270 against -90 differs by 360, which fmod makes
    // 0; 359.95 against 0 becomes 0.05. The axes are still compared one by one, so a different
    // triple for the same rotation does not match.
    if (angles) d = std::fmod(d, 360.0), d = std::min(d, 360.0 - d);
    if (!(d <= tol)) {  // a NaN is never within the tolerance
      DataNode a = orca::writeValue(*orca::typeOf<orca::vec3>(), &want), b = orca::writeValue(*orca::typeOf<orca::vec3>(), &found);
      return run.fail("field " + spec.get("object")->scalar + " Transform." + field + ": expected " + flow(a) + ", found " + flow(b)), false;
    }
  }
  return true;
}

// Compares one field of one component. The expected value is read as the field's own type, both
// sides are written back as data, and the data is compared within the tolerance.
void field(ScenarioRun& run, const DataNode& spec) {
  const DataNode* name = spec.get("field");
  const DataNode* value = spec.get("value");
  if (!spec.isMap() || !name || !name->isScalar() || !value || !spec.get("object"))
    return run.fail("field needs object, component, field and value");
  double tol = kTolerance;
  // A tolerance that is not a number falls back to the default.
  if (const DataNode* t = spec.get("tolerance")) tol = t->asNumber().value_or(kTolerance);
  if (const DataNode* cls = spec.get("component"); cls && cls->scalar == "Transform") {
    transformField(run, spec, name->scalar, *value, tol);
    return;
  }
  orca::Component* c = run.component(spec, "field");
  if (!c) return;
  orca::FieldPath path;
  const orca::TypeDesc* leaf = nullptr;
  std::string err;
  std::string label = "field " + spec.get("object")->scalar + " " + c->className() + "." + name->scalar;
  // Described fields come first. The special reads below are tried when the path is not a
  // described one, and if none of them fits, the path's own error is reported.
  if (!orca::parseFieldPath(*c->type(), name->scalar, path, leaf, err)) {
    // An animator's state and parameters are read, not described.
    if (auto* animator = dynamic_cast<orca::Animator*>(c)) return expectAnimator(run, *animator, label, name->scalar, *value, tol);
    // A graphic's render alpha (what fades animate) is read, not described.
    if (auto* graphic = dynamic_cast<orca::Graphic*>(c); graphic && name->scalar == "alpha")
      return expectRenderAlpha(run, *graphic, label, *value, tol);
    if (auto* source = dynamic_cast<orca::AudioSource*>(c); source && name->scalar == "isPlaying")
      return expectPlaying(run, *source, label, *value);
    return run.fail(err);
  }
  void* actual = orca::fieldAddress(*c, path);
  // The path can fit the type and still lead nowhere, as with a list index past the end.
  if (!actual) return run.fail(label + ": no such element");
  // The expected value is read into a copy of the component, so it takes the field's type.
  std::unique_ptr<orca::Component> copy = c->type()->create();
  // The whole component is copied, not just the one field, so a path into a list finds the same
  // elements in the copy. The live component is left unchanged.
  for (auto& f : c->type()->fields) f.type->copy(f.address(copy.get()), f.address(c));
  orca::LoadErrors errors;
  // Object paths inside the expected value are resolved in the active scene.
  orca::ScenePathScope scope(run.engine.activeScene());
  orca::ValueReader r;
  r.errors = &errors;
  r.scope = &scope;
  r.className = c->className();
  if (!r.read(*copy, path, *leaf, *value)) return run.fail(label + ": the expected value is wrong: " + errors[0].message);
  // Writing both sides with the same type gives them the same form, so 1 and 1.0 for a float field
  // do not differ by spelling.
  DataNode want = orca::writeValue(*leaf, orca::fieldAddress(*copy, path));
  DataNode found = orca::writeValue(*leaf, actual);
  if (!orca::sameData(want, found, tol)) run.fail(label + ": expected " + flow(want) + ", found " + flow(found));
}

void texts(ScenarioRun& run, const DataNode& v) {
  if (!v.isMap()) return run.fail("text needs {PATH: \"...\"}");
  for (auto& e : v.entries) {
    std::string err;
    orca::GameObject* o = run.object(DataNode::makeScalar(e.key), err);
    if (!o) {
      run.fail("text of '" + e.key + "': " + err);
      continue;
    }
    // Takes the first component, in the object's order, with a string field called "text". The
    // kind test is what makes the cast below valid; a "text" of another type is passed over.
    const std::string* text = nullptr;
    for (auto& c : o->components()) {
      const orca::FieldDesc* f = c->type() ? c->type()->field("text") : nullptr;
      if (f && f->type->kind == orca::Kind::String) {
        text = static_cast<const std::string*>(f->address(c.get()));
        break;
      }
    }
    if (!text) run.fail("'" + e.key + "' has no component with a text");
    else if (*text != e.value.scalar) run.fail("text of '" + e.key + "': expected \"" + e.value.scalar + "\", found \"" + *text + "\"");
  }
}

// The type of the stored value, not of the expected one, chooses the comparison. The message names
// that type, which explains a mismatch between a saved text "5" and a saved number 5.
void pref(ScenarioRun& run, const DataNode& v) {
  if (!v.isMap()) return run.fail("pref needs {KEY: VALUE}");
  for (auto& e : v.entries) {
    auto type = orca::Prefs::type(e.key);
    std::string want = flow(e.value);
    if (!type) {
      run.fail("pref '" + e.key + "': expected " + want + ", found no such key");
      continue;
    }
    bool same = false;
    std::string found;
    switch (*type) {
      case orca::Prefs::Type::Int: {
        int i = orca::Prefs::getInt(e.key);
        // asInt() is empty for a value that is no whole number, and an empty optional equals no
        // int, so such a value fails here without a separate test.
        same = e.value.asInt() == i;
        found = std::to_string(i) + " (int)";
        break;
      }
      case orca::Prefs::Type::Float: {
        float f = orca::Prefs::getFloat(e.key);
        same = e.value.asNumber() && std::fabs(*e.value.asNumber() - f) <= kTolerance;
        found = orca::writeValue(*orca::typeOf<float>(), &f).scalar + " (float)";
        break;
      }
      case orca::Prefs::Type::String: {
        std::string s = orca::Prefs::getString(e.key);
        // Quotes are not required: an expected 5 matches the saved text "5".
        same = e.value.isScalar() && e.value.scalar == s;
        found = "\"" + s + "\" (text)";
        break;
      }
    }
    if (!same) run.fail("pref '" + e.key + "': expected " + want + ", found " + found);
  }
}

// The lines logged since the last expect. The checks of one expect share this mark, so they look
// at the same lines whatever their order.
std::vector<std::string> logged(ScenarioRun& run) { return orca::Log::since(run.logMark); }

void logLines(ScenarioRun& run, const DataNode& v) {
  auto lines = logged(run);
  for (const DataNode* want : listOf(v)) {
    // Needs a whole line equal to the text, unlike noLog(), which looks for a part of a line.
    if (std::find(lines.begin(), lines.end(), want->scalar) != lines.end()) continue;
    std::string seen;
    // Shows the last eight lines at most: with 20 lines it starts at index 12. The test guards the
    // subtraction, which would wrap round for an unsigned size.
    size_t from = lines.size() > 8 ? lines.size() - 8 : 0;
    for (size_t i = from; i < lines.size(); ++i) seen += "\n    " + lines[i];
    run.fail("expected the log line \"" + want->scalar + "\", found " +
             (lines.empty() ? std::string("no lines since the last expect") : std::to_string(lines.size()) + " other lines:" + seen));
  }
}

void logCount(ScenarioRun& run, const DataNode& v) {
  if (!v.isMap()) return run.fail("log_count needs {\"line\": N}");
  auto lines = logged(run);
  for (auto& e : v.entries) {
    // Counts whole lines that are equal, so an expected 0 checks that a line was not logged.
    long long n = std::count(lines.begin(), lines.end(), e.key);
    if (e.value.asInt() != n)
      run.fail("expected the log line \"" + e.key + "\" " + flow(e.value) + " times, found it " + std::to_string(n) + " times");
  }
}

void noLog(ScenarioRun& run, const DataNode& v) {
  // Reports each pair of a line and a text found in it, so one line can fail more than once.
  for (auto& l : logged(run))
    for (const DataNode* t : listOf(v))
      if (l.find(t->scalar) != std::string::npos) run.fail("expected no log line with \"" + t->scalar + "\", found \"" + l + "\"");
}

// {object, component} maps (or a list of them): the component is enabled, or not.
void enabledState(ScenarioRun& run, const DataNode& v, bool want) {
  for (const DataNode* spec : listOf(v)) {
    // component() has already reported a failed lookup, so a null here needs no second message.
    orca::Component* c = run.component(*spec, want ? "enabled" : "disabled");
    if (c && c->enabled() != want)
      run.fail("expected " + c->className() + " on '" + spec->get("object")->scalar + "' " + (want ? "enabled" : "disabled") +
               ", found it " + (want ? "disabled" : "enabled"));
  }
}

}  // namespace

// Runs the checks in the order written and goes on after a failure, so one report can list several
// mismatches. The caller must clear run.problems before each step, because the result depends on
// it being empty.
bool runExpect(ScenarioRun& run, const DataNode& arg) {
  if (!arg.isMap()) return run.fail("expect needs a map of checks"), false;
  for (auto& e : arg.entries) {
    const DataNode& v = e.value;
    if (e.key == "scene") {
      // The name must match exactly, including case.
      if (run.engine.activeScene().name() != v.scalar)
        run.fail("expected scene \"" + v.scalar + "\", found \"" + run.engine.activeScene().name() + "\"");
    } else if (e.key == "active" || e.key == "inactive" || e.key == "exists" || e.key == "gone") {
      objects(run, v, e.key);
    } else if (e.key == "field") {
      for (const DataNode* f : listOf(v)) field(run, *f);
    } else if (e.key == "text") {
      texts(run, v);
    } else if (e.key == "pref") {
      pref(run, v);
    } else if (e.key == "pref_absent") {
      for (const DataNode* k : listOf(v))
        if (orca::Prefs::hasKey(k->scalar)) run.fail("expected no saved key '" + k->scalar + "', found one");
    } else if (e.key == "log") {
      logLines(run, v);
    } else if (e.key == "log_count") {
      logCount(run, v);
    } else if (e.key == "no_log") {
      noLog(run, v);
    } else if (e.key == "enabled" || e.key == "disabled") {
      enabledState(run, v, e.key == "enabled");
    } else if (e.key == "time_scale") {
      auto want = v.asNumber();
      float found = run.engine.time.timeScale;
      // Uses a tighter bound than kTolerance; a value that is not a number fails as well.
      if (!want || !(std::fabs(*want - found) <= 1e-6))  // NaN fails
        run.fail("expected time scale " + flow(v) + ", found " + orca::writeValue(*orca::typeOf<float>(), &found).scalar);
    } else {
      run.fail("unknown expectation '" + e.key + "'");
    }
  }
  // Moves the mark past the lines seen here, even when no check looked at the log. A line logged
  // before this expect can therefore not satisfy the next one.
  run.logMark = orca::Log::mark();
  return run.problems.empty();
}

}  // namespace app
