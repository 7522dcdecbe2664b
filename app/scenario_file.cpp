/*
 * Validates a parsed scenario document and pulls out its settings before a step is run. stepsOf
 * accepts either a bare list of steps or a map of settings around one, checks keys and values in
 * turn and stops at the first problem, which bad turns into a report with its position. isAction
 * supplies the step names it accepts; a step's argument is not looked at here.
 */
#include "app/scenario_file.hpp"

#include <filesystem>

namespace app {

namespace {

ScenarioReport bad(const std::string& file, const orca::DataNode& at, const std::string& message) {
  ScenarioReport r;
  r.file = file;
  r.messages.push_back(file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message);
  return r;
}

}  // namespace

// Checks the file's shape before anything runs, so a misspelt step fails at once.
const orca::DataNode* stepsOf(const orca::DataNode& doc, const std::string& file, ScenarioReport& out, long long& seed,
                              float& delta, std::string& content) {
  const orca::DataNode* steps = &doc;
  if (doc.isMap()) {
    // Unknown keys are rejected before a setting is written, so a failure here leaves seed, delta
    // and content as the caller set them.
    for (auto& e : doc.entries)
      if (e.key != "steps" && e.key != "seed" && e.key != "delta" && e.key != "content") {
        out = bad(file, e.value, "unknown key '" + e.key + "' (a scenario has seed, delta, content and steps)");
        return nullptr;
      }
    if (const orca::DataNode* s = doc.get("seed")) {
      if (!s->asInt()) return out = bad(file, *s, "seed must be a whole number, found " + s->describe()), nullptr;
      seed = *s->asInt();
    }
    if (const orca::DataNode* d = doc.get("delta")) {
      auto v = d->asNumber();
      if (!v || *v <= 0 || *v > 1) return out = bad(file, *d, "delta must be a number of seconds in (0, 1]"), nullptr;
      delta = static_cast<float>(*v);
    }
    if (const orca::DataNode* c = doc.get("content")) {
      if (!c->isScalar() || c->scalar.empty()) return out = bad(file, *c, "content must be a folder"), nullptr;
      std::filesystem::path p(c->scalar);
      // A relative folder counts from the scenario file, not the working directory: "../data" in
      // "tests/a.yaml" becomes "data".
      if (p.is_relative()) p = std::filesystem::path(file).parent_path() / p;
      content = p.lexically_normal().string();
    }
    steps = doc.get("steps");
    if (!steps) return out = bad(file, doc, "a scenario needs steps"), nullptr;
  }
  if (!steps->isList()) return out = bad(file, *steps, "steps are a list, found " + steps->describe()), nullptr;
  for (auto& s : steps->items) {
    if (!s.isMap() || s.entries.size() != 1)
      return out = bad(file, s, "a step is a map with one action (load, frames, click, expect...)"), nullptr;
    if (!isAction(s.entries[0].key))
      return out = bad(file, s, "unknown step '" + s.entries[0].key + "'"), nullptr;
  }
  // The result points into doc, so doc must outlive it.
  return steps;
}

// A name added here also needs a branch in runAction, which has none for "expect".
bool isAction(const std::string& name) {
  for (const char* n : {"load", "prefs", "frames", "seconds", "key", "axis", "button", "click", "pointer", "touch",
                        "drag", "call", "set", "expect", "autoplay", "screenshot"})
    if (name == n) return true;
  return false;
}

}  // namespace app
