/*
 * Runs scenario files one after another and reports the first failing step of each. runScenarios()
 * goes through the files, runScenarioFile() reads one, and runScenarioText() parses it, builds an
 * engine and hands each step to runExpect() or runAction(). A ScenarioRun carries the engine, the
 * log mark and the problems found from step to step, and its lookups turn paths and class names
 * into live objects.
 */
#include "app/scenario.hpp"

#include <cstdio>
#include <filesystem>

#include "app/engine_setup.hpp"
#include "app/gl_driver_leaks.hpp"
#include "app/scenario_file.hpp"
#include "app/scenario_run.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/field_io.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/templates.hpp"
#include "game/register_game.hpp"

namespace app {

void ScenarioRun::frames(long n) {
  for (long i = 0; i < n; ++i) engine.step(delta);
}

// Looks in the active scene before the persistent one, so the active scene wins when both have the
// path.
orca::GameObject* ScenarioRun::object(const orca::DataNode& path, std::string& error) const {
  if (!path.isScalar() || path.scalar.empty()) {
    error = "expected an object path, found " + path.describe();
    return nullptr;
  }
  std::string first;
  for (orca::Scene* s : {&engine.activeScene(), &engine.persistentScene()}) {
    std::string err;
    if (orca::GameObject* o = orca::ScenePathScope(*s).find(path.scalar, err)) return o;
    // Keeps the first scene's error unless a later one says the path is ambiguous, which tells
    // more than "not found".
    if (first.empty() || err.find("ambiguous") != std::string::npos) first = err;
  }
  error = first;
  return nullptr;
}

orca::Component* ScenarioRun::component(const orca::DataNode& spec, const char* action) {
  const orca::DataNode* obj = spec.get("object");
  const orca::DataNode* cls = spec.get("component");
  if (!obj || !cls || !cls->isScalar()) {
    fail(std::string(action) + " needs object and component");
    return nullptr;
  }
  std::string err;
  orca::GameObject* o = object(*obj, err);
  if (!o) {
    fail(err);
    return nullptr;
  }
  const orca::ComponentType* type = orca::TypeRegistry::get().find(cls->scalar);
  if (!type) {
    fail("unknown class '" + cls->scalar + "'");
    return nullptr;
  }
  long long index = 0;
  if (const orca::DataNode* i = spec.get("index")) index = i->asInt().value_or(0);
  // Derived classes match too, and index drops only on a match: index 1 passes over the first
  // match and returns the second.
  for (auto& c : o->components())
    if (c->type() && c->type()->isA(*type) && index-- == 0) return c.get();
  fail("object '" + obj->scalar + "' has no " + cls->scalar);
  return nullptr;
}

// Text that does not parse returns with passed false and failedStep 0, since no step ran.
ScenarioReport runScenarioText(std::string_view text, const std::string& file, const ScenarioSettings& settings) {
  orca::DataNode doc;
  std::string perr;
  if (!orca::parseData(text, doc, perr)) {
    ScenarioReport r;
    r.file = file;
    r.messages.push_back(orca::errorAt(file, perr).str());
    return r;
  }
  ScenarioReport report;
  long long seed = 1234;
  float delta = 1.0f / 60.0f;
  std::string content = settings.contentDir;
  const orca::DataNode* steps = stepsOf(doc, file, report, seed, delta, content);
  if (!steps) return report;
  report.file = file;

  // The window outlives the engine: the renderer's GL objects go before their context.
  std::unique_ptr<orca::Window> window;
  if (settings.window) {
    std::string error;
    orca::WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    window = orca::Window::open(wo, error);
    if (!window) {
      report.messages.push_back(file + ": no window for the scenario: " + error);
      return report;
    }
    // Must follow the opening of the window, because the driver is loaded by then.
    keepGlDriverLoaded();
  }
  // Assets and templates are reached through static calls, not through the engine, so they are
  // reset before a new engine is set up.
  orca::Assets::forgetFiles();
  orca::Templates::clear();
  orca::Engine engine;
  if (window) {
    engine.screen.width = window->drawableWidth();
    engine.screen.height = window->drawableHeight();
  }
  Options o;
  o.command = "scenario";
  o.headless = !window;
  o.contentDir = content;
  o.dataDir = settings.dataDir;
  setupEngine(engine, o);
  game::registerGame();
  if (settings.prepare) settings.prepare(engine);
  // Seeding comes after setup and prepare(), so random numbers drawn there do not shift the
  // sequence the steps see.
  orca::Random::seed(static_cast<uint64_t>(seed));
  // The log mark is taken here, so the first expect does not see the lines that setup logged.
  ScenarioRun run{engine, file, delta, orca::Log::mark(), makeScenarioInput(engine), makeScenarioUi(engine), {}};

  for (const orca::DataNode& step : steps->items) {
    ++report.steps;
    // Relies on each step having an entry: its key is the action and its value the argument.
    const auto& [action, line, column, arg] = step.entries[0];
    run.problems.clear();
    bool ok = action == "expect" ? runExpect(run, arg) : runAction(run, action, arg);
    // A step passes when it returns true and has also reported no problem; either one alone is not
    // enough.
    if (ok && run.problems.empty()) continue;
    report.failedStep = report.steps;
    for (auto& p : run.problems)
      report.messages.push_back(file + ":" + std::to_string(line) + ": step " + std::to_string(report.steps) + " (" +
                                action + "): " + p);
    // A step that returned false without a reason still gets a line in the report.
    if (run.problems.empty())
      report.messages.push_back(file + ":" + std::to_string(line) + ": step " + std::to_string(report.steps) + " (" +
                                action + ") failed");
    // Later steps build on the state this one should have left, so the run ends here.
    break;
  }
  report.passed = report.failedStep == 0;
  orca::Templates::clear();
  return report;
}

ScenarioReport runScenarioFile(const std::string& path, const ScenarioSettings& settings) {
  std::string text;
  if (!orca::readFile(path, text)) {
    ScenarioReport r;
    r.file = path;
    r.messages.push_back(path + ": cannot read the file");
    return r;
  }
  return runScenarioText(text, path, settings);
}

// Returns 2 when no file is named and 1 when a scenario fails. An unreadable file counts as a
// failure, and the files after it still run.
int runScenarios(const Options& options) {
  if (options.args.empty()) {
    std::fprintf(stderr, "orca scenario: name at least one scenario file\n");
    return 2;
  }
  ScenarioSettings settings;
  settings.contentDir = options.contentDir;
  settings.window = options.window;
  if (options.dataDir) settings.dataDir = *options.dataDir;
  int failed = 0;
  for (const std::string& f : options.args) {
    ScenarioReport r = runScenarioFile(f, settings);
    if (r.passed) {
      std::printf("PASS %s (%d steps)\n", f.c_str(), r.steps);
      continue;
    }
    ++failed;
    std::printf("FAIL %s\n", f.c_str());
    for (auto& m : r.messages) std::printf("  %s\n", m.c_str());
  }
  std::fflush(stdout);
  return failed ? 1 : 0;
}

}  // namespace app
