// One frame of the gameplay scene, headless: the orca swimming forward through a level with its
// schools, the HUD, the cameras and the underwater effects updating (drawing is the renderer's
// benchmark). Goal: a small part of a 16.7 ms frame, so a phone keeps 60 frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/prefs_keys.hpp"

namespace {

// One timed step, kept out of line so that an instruction count can take the timed steps alone:
// valgrind --tool=callgrind --toggle-collect='*timedStep*' build/release/bench/gameplay_bench
[[gnu::noinline]] void timedStep(orca::Engine& engine) { engine.step(1.0f / 60.0f); }

void BM_GameplayFrame(benchmark::State& state) {
  auto engine = bench::headlessGame();
  orca::Prefs::setInt(game::keys::kKey, static_cast<int>(state.range(0)));
  orca::Prefs::setInt(game::keys::kOpenLevel, static_cast<int>(state.range(0)));
  if (!engine->loadSceneNow("3")) state.SkipWithError("the gameplay scene did not load");
  bench::pressStartWhenShown(*engine);
  orca::VirtualInput::registerAxis("Vertical");
  orca::VirtualInput::setAxis("Vertical", 0.6f);
  for (auto _ : state) timedStep(*engine);
  orca::Templates::clear();
  engine.reset();
}
// Ten seconds of play each: long enough to swim through the level, short of its end.
BENCHMARK(BM_GameplayFrame)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Arg(11)->Arg(12)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
