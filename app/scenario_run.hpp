// The state of one scenario run, shared by its steps and expectations.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenario_io.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/data.hpp"

namespace orca {
class Animator;
class AudioSource;
class Graphic;
}

namespace app {

struct ScenarioRun {
  orca::Engine& engine;
  std::string file;
  float delta = 1.0f / 60.0f;
  uint64_t logMark = 0;  // log lines since the last expectation
  std::unique_ptr<ScenarioInput> input;
  std::unique_ptr<ScenarioUi> ui;
  std::vector<std::string> problems;  // of the step being run

  // Records a problem with the current step.
  void fail(std::string message) { problems.push_back(std::move(message)); }
  void frames(long n);
  // An object by path in the running scene or among the objects kept across scenes, active or
  // not; null with `error` set when there is none.
  orca::GameObject* object(const orca::DataNode& path, std::string& error) const;
  // The component of class `cls` (the `index`th of that class) on the object named by `spec`'s
  // `object` key; null after fail() when there is none.
  orca::Component* component(const orca::DataNode& spec, const char* action);
};

// Runs one action step; false when the step failed (problems say why).
bool runAction(ScenarioRun& run, const std::string& action, const orca::DataNode& arg);
// Checks one expectation map.
bool runExpect(ScenarioRun& run, const orca::DataNode& arg);
// Checks what Animator::inspect reads under `key` (its state and parameters) against `value`;
// `label` starts each failure ("field Orca Animator.state").
void expectAnimator(ScenarioRun& run, const orca::Animator& animator, const std::string& label, const std::string& key,
                    const orca::DataNode& value, double tolerance);

// Checks a graphic's render alpha (0 invisible .. 1 fully shown; what fades animate).
void expectRenderAlpha(ScenarioRun& run, const orca::Graphic& graphic, const std::string& label,
                       const orca::DataNode& value, double tolerance);

// Checks whether a sound source is playing (true or false).
void expectPlaying(ScenarioRun& run, const orca::AudioSource& source, const std::string& label,
                   const orca::DataNode& value);

// A scalar as a call argument or saved value: int, float, bool or text.
std::string scalarText(const orca::DataNode& v);

}  // namespace app
