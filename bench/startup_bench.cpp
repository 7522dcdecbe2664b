// From nothing to each shipped scene's first frame, headless: the engine and its subsystems set
// up, the game's classes registered, the content folder read, the scene built and its first
// frame stepped. One benchmark per file in content/scenes/, so scenes added later are covered.
//   Cold: every asset made again as in a fresh process, with an empty cache folder.
//   Warm: a fresh process whose cache folder holds what an earlier run made (icons, sounds,
//         font atlases, navigation meshes) — what a player sees from the second launch on.
// Goal: the window-mode launch (this plus the window and its first drawn frame, printed by
// `orca --profile-startup`, see scripts/startup-times) under 400 ms (Release).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"
#include "orca_content_dir.hpp"

namespace fs = std::filesystem;

namespace {

// A cache folder of the benchmark's own, removed when it ends.
struct CacheDir {
  fs::path path = fs::temp_directory_path() / ("orca_startup_bench_" + std::to_string(::getpid()));
  CacheDir() { ::setenv("ORCA_CACHE_DIR", path.c_str(), 1); }
  ~CacheDir() { fs::remove_all(path); }
};

const fs::path& cacheDir() {
  static const CacheDir d;
  return d.path;
}

void firstFrame(benchmark::State& state, const std::string& scene, bool cold) {
  for (auto _ : state) {
    state.PauseTiming();
    if (cold) fs::remove_all(cacheDir());  // (also sets $ORCA_CACHE_DIR the first time)
    orca::Assets::forgetFiles();  // every asset is made again (or read back), as in a fresh process
    orca::NavMeshBuilder::clearCache();
    state.ResumeTiming();
    auto engine = bench::headlessGame();
    if (!engine->loadSceneNow(scene)) state.SkipWithError(("the scene " + scene + " did not load").c_str());
    engine->step(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine.get());
    orca::Templates::clear();
    engine.reset();
  }
}

std::vector<std::string> shippedScenes() {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(fs::path(ORCA_CONTENT_DIR) / "scenes"))
    if (e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

const bool registered = [] {
  for (const std::string& scene : shippedScenes())
    for (bool cold : {true, false})
      benchmark::RegisterBenchmark(("FirstFrameHeadless/" + scene + (cold ? "/cold" : "/warm")).c_str(),
                                   [scene, cold](benchmark::State& s) { firstFrame(s, scene, cold); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
  return true;
}();

}  // namespace
