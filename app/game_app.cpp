#include "app/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/autoplay.hpp"
#include "app/check.hpp"
#include "app/engine_setup.hpp"
#include "app/input_recorder.hpp"
#include "app/scenario.hpp"
#include "app/soak.hpp"
#include "app/unsaved_progress_notice.hpp"
#include "app/window_loop.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/register_game.hpp"

namespace app {
namespace {

constexpr float kHeadlessDelta = 1.0f / 60.0f;

// Subsystems, game types and the first scene, for both modes.
bool startGame(orca::Engine& engine, const Options& o) {
  setupEngine(engine, o);
  game::registerGame();
  std::string start = o.scene.value_or("Menu");
  if (!engine.hasScene(start)) {
    std::fprintf(stderr, "orca: no scene '%s' in the content at %s (no scenes/%s.yaml there)\n", start.c_str(),
                 o.contentDir.c_str(), start.c_str());
    return false;
  }
  // A recording starts from the progress saved before the scene loads, with a known seed.
  const std::string saved = o.record ? InputRecorder::savedProgress() : "";
  if (o.record) orca::Random::seed(InputRecorder::kSeed);
  // The headless bot plays the same game every run (`--seed`), so a failure can be played again.
  else if (o.autoplay && o.headless) orca::Random::seed(o.seed);
  if (!engine.loadSceneNow(start)) {
    std::fprintf(stderr, "orca: cannot start scene '%s'%s\n", start.c_str(), o.headless ? "; its errors:" : "");
    if (o.headless)  // window mode has echoed them already
      for (const std::string& line : orca::Log::lines())
        if (line.find(".yaml:") != std::string::npos) std::fprintf(stderr, "  %s\n", line.c_str());
    return false;
  }
  if (engine.activeScene().roots().empty())
    orca::Log::notice("orca: scene '" + start + "' has no objects, so there is nothing to show or play");
  // Progress that cannot be saved is said once a problem appears; on screen in window mode.
  engine.addSystem(std::make_unique<UnsavedProgressWatch>(engine, !o.headless));
  if (o.autoplay) engine.addSystem(std::make_unique<AutoplaySystem>(Autoplay::Options{.levels = o.autoplayLevels}));
  if (o.record) engine.addSystem(std::make_unique<InputRecorder>(engine, *o.record, start, saved));
  return true;
}

// A bot left to itself stops after this much game time even if it never finishes.
constexpr double kAutoplayLimitSeconds = 60 * 60;

int playHeadless(const Options& o) {
  const auto launched = std::chrono::steady_clock::now();
  orca::Engine engine;
  if (!startGame(engine, o)) return 1;
  long frame = 0;
  while (!engine.quitRequested()) {
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && engine.time.time >= *o.seconds) break;
    if (o.autoplay && !o.frames && !o.seconds && engine.time.time >= kAutoplayLimitSeconds) break;
    engine.step(kHeadlessDelta);
    ++frame;
    if (frame == 1 && o.profileStartup)
      std::printf("startup: %.1f ms to the first frame\n",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count());
  }
  return 0;
}

}  // namespace

int run(const Options& o) {
  if (o.command == "check") return runCheck(o);
  if (o.command == "scenario") return runScenarios(o);
  if (o.command != "play") {
    std::fprintf(stderr, "orca: '%s' is not available in this build yet\n", o.command.c_str());
    return 2;
  }
  orca::Log::setEcho(!o.headless);
  if (o.headless && o.screenshot) {
    std::fprintf(stderr, "orca: --screenshot needs the renderer; leave out --headless\n");
    return 2;
  }
  if (o.soakSeconds) return runSoak(o);
  if (o.headless) return playHeadless(o);
  return playWindow(o, [&o](orca::Engine& engine) { return startGame(engine, o); });
}

}  // namespace app
