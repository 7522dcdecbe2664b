// Headless play as the tests and the soak run it: the bot plays the first three levels from the
// menu (start-up included), and steady play in a level. Reported as game time over wall time.
// Goals: at least 500× real time over the three levels, 1000× in steady play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/autoplay.hpp"
#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

void BM_AutoplayFirstThreeLevels(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    orca::Assets::forgetFiles();
    auto engine = bench::headlessGame();
    if (!engine->loadSceneNow("Menu")) state.SkipWithError("the menu did not load");
    app::Autoplay::Options options;
    options.print = false;
    app::Autoplay bot(options);
    while (!bot.finished() && engine->time.time < 600) {
      bot.tick(*engine);
      engine->step(kDelta);
    }
    if (bot.outcomes().size() < 3) state.SkipWithError("the bot did not win three levels");
    gameSeconds += engine->time.realtimeSinceStartup;
    orca::Templates::clear();
    engine.reset();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_realtime"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_AutoplayFirstThreeLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
