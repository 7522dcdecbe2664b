// The scenario runner's reads of what is read rather than described: an Animator's state and
// parameters ("state", "normalizedTime", "parameters.Speed", "state[1]"...), a graphic's render
// alpha and whether a sound source is playing.
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "app/scenario_run.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/field_io.hpp"
#include "engine/ui/graphic.hpp"

namespace app {
namespace {

// Goes through writeValue() so that a float in a message looks as it does when a field is written
// as data.
std::string number(float f) { return orca::writeValue(*orca::typeOf<float>(), &f).scalar; }
std::string truth(bool b) { return b ? "true" : "false"; }

}  // namespace

// The type that inspect() finds chooses the comparison, and the expected value must convert to
// that type. Names, truth values and whole numbers must match exactly; the tolerance applies to
// floats.
void expectAnimator(ScenarioRun& run, const orca::Animator& animator, const std::string& label, const std::string& key,
                    const orca::DataNode& value, double tolerance) {
  std::string error;
  std::optional<orca::Value> found = animator.inspect(key, &error);
  if (!found) return run.fail(label + ": " + error);
  // Reports a mistake in the scenario itself, such as "fast" for a float parameter, apart from a
  // game value that differs.
  auto wrongValue = [&](const char* expected) {
    run.fail(label + ": the expected value is wrong: expected " + expected + ", found " + value.describe());
  };
  if (auto* s = std::get_if<std::string>(&*found)) {
    // A null passes this test as well, and its scalar is then compared like a name.
    if (!value.isScalar() && !value.isNull()) return wrongValue("a name");
    if (value.scalar != *s) run.fail(label + ": expected \"" + value.scalar + "\", found \"" + *s + "\"");
  } else if (auto* b = std::get_if<bool>(&*found)) {
    auto want = value.asBool();
    if (!want) return wrongValue("true or false");
    if (*want != *b) run.fail(label + ": expected " + truth(*want) + ", found " + truth(*b));
  } else if (auto* i = std::get_if<int>(&*found)) {
    auto want = value.asInt();
    if (!want) return wrongValue("a whole number");
    if (*want != *i) run.fail(label + ": expected " + std::to_string(*want) + ", found " + std::to_string(*i));
  } else if (auto* f = std::get_if<float>(&*found)) {
    // With a tolerance of 0.01, an expected 1 accepts 0.995 and refuses 0.98.
    auto want = value.asNumber();
    if (!want) return wrongValue("a number");
    if (!(std::fabs(*want - *f) <= tolerance))  // NaN fails
      run.fail(label + ": expected " + number(static_cast<float>(*want)) + ", found " + number(*f));
  }
}

void expectRenderAlpha(ScenarioRun& run, const orca::Graphic& graphic, const std::string& label,
                       const orca::DataNode& value, double tolerance) {
  auto want = value.asNumber();
  if (!want) return run.fail(label + ": the expected value is wrong: expected a number, found " + value.describe());
  const float found = graphic.renderAlpha();
  // The negated test makes a NaN alpha fail, where a plain `>` would let it pass.
  if (!(std::fabs(*want - found) <= tolerance))
    run.fail(label + ": expected " + number(static_cast<float>(*want)) + ", found " + number(found));
}

void expectPlaying(ScenarioRun& run, const orca::AudioSource& source, const std::string& label,
                   const orca::DataNode& value) {
  auto want = value.asBool();
  if (!want) return run.fail(label + ": the expected value is wrong: expected true or false, found " + value.describe());
  // The two truth values differ in this branch, so the one found is the opposite of the one
  // wanted.
  if (*want != source.isPlaying()) run.fail(label + ": expected " + truth(*want) + ", found " + truth(!*want));
}

}  // namespace app
