// From nothing to the menu's first frame, headless: the engine and its subsystems set up, the
// game's classes registered, the content folder read, the scene "Menu" built with every asset it
// uses generated afresh (meshes, textures, pictures, the music loop), and its first frame.
// Goal: the window-mode launch (this plus the window and its first drawn frame, printed by
// `orca --profile-startup`) under 400 ms (Release).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"

namespace {

void BM_MenuFirstFrameHeadless(benchmark::State& state) {
  for (auto _ : state) {
    orca::Assets::forgetFiles();  // every asset is made again, as in a fresh process
    auto engine = bench::headlessGame();
    if (!engine->loadSceneNow("Menu")) state.SkipWithError("the menu did not load");
    engine->step(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine.get());
    orca::Templates::clear();
    engine.reset();
  }
}
BENCHMARK(BM_MenuFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
