// The scenario runner: plays the game headless from a YAML script of steps (load a scene, set
// saved keys, advance frames or seconds, press keys, move axes, click or drag UI by object
// path, call operations, set fields) and checks expectations along the way.
//
//   seed: 7              # optional: the random seed (default 1234)
//   delta: 0.0166667     # optional: the frame delta in seconds (default 1/60)
//   content: fixtures    # optional: a content folder, relative to this file (default content/)
//   steps:
//     - load: Menu
//     - frames: 2
//     - click: Canvas/PlayButton
//     - expect: {scene: levelselecion, active: [Canvas/Levels]}
//
// A file may also be the bare list of steps. docs/scene-format.md lists every step.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"
#include "orca_content_dir.hpp"

namespace orca {
class Engine;
}

namespace app {

struct ScenarioSettings {
  std::string contentDir = ORCA_CONTENT_DIR;
  std::string dataDir = ":memory:";  // saved progress: kept in memory unless told otherwise
  // Runs once the engine is set up, before the first step (tests add what they need).
  std::function<void(orca::Engine&)> prepare;
  // Plays in a hidden window with the real renderer, so `screenshot` steps write pictures.
  bool window = false;
};

struct ScenarioReport {
  std::string file;
  bool passed = false;
  int steps = 0;       // steps run (the failed one included)
  int failedStep = 0;  // 1-based; 0 when none failed (or the file itself is bad)
  // What went wrong, one line each: "file:line: step N (action): what; expected X, found Y".
  std::vector<std::string> messages;
};

ScenarioReport runScenarioFile(const std::string& path, const ScenarioSettings& settings);
ScenarioReport runScenarioText(std::string_view text, const std::string& fileName,
                               const ScenarioSettings& settings);

// `orca scenario FILE...`: runs each file in a fresh engine, prints one line per file (and the
// failures), and returns 0 when every scenario passed.
int runScenarios(const Options& options);

}  // namespace app
