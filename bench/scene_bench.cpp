// Loading scene files: the largest scene in content/, and a made-up scene of 1,000 objects
// with components, field values and children, first from text (reading the YAML included) and
// then again from a file already read. Goal: under 20 ms per 1,000 objects (Release).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/headless_game.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/scene_files.hpp"

namespace {

orca::Engine& setUp() {
  static orca::Engine* engine = bench::headlessGame().release();
  return *engine;
}

// 100 groups of a parent and 9 children: lights and sounds with fields, and references.
std::string thousandObjects() {
  std::string t = "objects:\n";
  for (int g = 0; g < 100; ++g) {
    std::string group = "Group " + std::to_string(g);
    t += "  - name: " + group + "\n    transform: {position: [" + std::to_string(g) + ", 0, 0], rotation: [0, 45, 0]}\n";
    t += "    components:\n      - {class: Light, type: Point, color: [1, 0.5, 0.25], intensity: 2}\n";
    t += "    children:\n";
    for (int c = 0; c < 9; ++c) {
      t += "      - name: Child " + std::to_string(c) + "\n        tag: Marker\n        layer: 3\n";
      t += "        transform: {position: [0, " + std::to_string(c) + ", 1], scale: [2, 2, 2]}\n";
      t += "        components:\n          - {class: AudioSource, volume: 0.5, loop: true, playOnAwake: false}\n";
    }
  }
  return t;
}

void BM_LoadThousandObjects(benchmark::State& state) {
  setUp();
  std::string text = thousandObjects();
  for (auto _ : state) {
    orca::Scene s("bench");
    orca::LoadErrors errors;
    if (!orca::loadSceneText(text, "bench.yaml", s, errors)) {
      state.SkipWithError(errors.empty() ? "load failed" : errors[0].str().c_str());
      break;
    }
    benchmark::DoNotOptimize(s.objectCount());
  }
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_LoadThousandObjects)->Unit(benchmark::kMillisecond);

// Loading the same file again (a replay, the next level in the same scene): the parsed file
// is kept, so only the objects are built.
void BM_ReloadThousandObjectsFile(benchmark::State& state) {
  setUp();
  std::string path = (std::filesystem::temp_directory_path() / "orca_bench_scene.yaml").string();
  FILE* f = std::fopen(path.c_str(), "w");
  std::string text = thousandObjects();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  for (auto _ : state) {
    orca::Scene s("bench");
    orca::LoadErrors errors;
    if (!orca::loadSceneFile(path, s, errors)) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(s.objectCount());
  }
  std::filesystem::remove(path);
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_ReloadThousandObjectsFile)->Unit(benchmark::kMillisecond);

// The YAML reading alone, for comparison with the whole load.
void BM_ParseThousandObjects(benchmark::State& state) {
  std::string text = thousandObjects();
  for (auto _ : state) {
    orca::DataNode doc;
    std::string err;
    benchmark::DoNotOptimize(orca::parseData(text, doc, err));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseThousandObjects)->Unit(benchmark::kMillisecond);

void BM_LoadLargestContentScene(benchmark::State& state) {
  setUp();
  std::string largest;
  uintmax_t size = 0;
  for (const std::string& f : orca::yamlFiles(std::string(ORCA_CONTENT_DIR) + "/scenes"))
    if (std::filesystem::file_size(f) > size) size = std::filesystem::file_size(f), largest = f;
  if (largest.empty()) {
    state.SkipWithError("content/scenes holds no scene yet");
    return;
  }
  size_t objects = 0;
  for (auto _ : state) {
    orca::Scene s("bench");
    orca::LoadErrors errors;
    if (!orca::loadSceneFile(largest, s, errors)) {
      state.SkipWithError(errors.empty() ? "load failed" : errors[0].str().c_str());
      break;
    }
    objects = s.objectCount();
  }
  state.SetLabel(orca::stemOf(largest));
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadLargestContentScene)->Unit(benchmark::kMillisecond);

// Writing a live scene back to text, for the inspector and the round trips.
void BM_DumpThousandObjects(benchmark::State& state) {
  setUp();
  orca::Scene s("bench");
  orca::LoadErrors errors;
  orca::loadSceneText(thousandObjects(), "bench.yaml", s, errors);
  for (auto _ : state) benchmark::DoNotOptimize(orca::dumpScene(s));
}
BENCHMARK(BM_DumpThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
