// Helpers shared by the tests: an engine with a live empty scene, frame stepping,
// and a view of the log.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace orca::testing {

// A fresh engine for one test, with the log cleared.
struct EngineFixture {
  EngineFixture();
  ~EngineFixture();
  Engine engine;
  uint64_t logMark = 0;

  // Advances `n` frames of `dt` real seconds each.
  void frames(int n, float dt = 1.0f / 60.0f);
  // Advances frames until `seconds` of game time have passed (at least one frame).
  void seconds(double seconds, float dt = 1.0f / 60.0f);
  std::vector<std::string> logged() const { return Log::since(logMark); }
  bool loggedContains(const std::string& text) const { return Log::contains(text, logMark); }
  GameObject* make(const std::string& name, Transform* parent = nullptr) {
    return engine.createObject(name, parent);
  }
};

}  // namespace orca::testing
