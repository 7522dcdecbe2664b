// Costs of the preference store backed by its file (WAL, synchronous NORMAL): reads come from
// memory, every write reaches the file before it returns. Writes also report the median and
// the 99th percentile of single calls, since a checkpoint now and then makes a slow one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/prefs.hpp"

using namespace orca;
namespace fs = std::filesystem;

namespace {

// A store in a fresh directory (under $TMPDIR or /tmp) holding the game's usual few dozen keys.
struct BenchStore {
  fs::path dir;
  BenchStore() {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = (fs::path(tmp && *tmp ? tmp : "/tmp") / "orca-prefs-bench-XXXXXX").string();
    dir = ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path("orca-prefs-bench");
    Prefs::open(dir);
    for (int i = 0; i < 40; ++i) Prefs::setInt("Hats" + std::to_string(i), i);
    Prefs::setInt("openlevel", 12);
    Prefs::setFloat("GlobalVolume", 0.5f);
    Prefs::setString("Language", "English");
  }
  ~BenchStore() {
    Prefs::close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

template <class Write>
void timeEachWrite(benchmark::State& state, Write write) {
  BenchStore store;
  if (!Prefs::persistent()) {
    state.SkipWithError(("the store is not saved: " + Prefs::problem()).c_str());
    return;
  }
  std::vector<double> us;
  int i = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    write(++i);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}

void BM_PrefsGetInt(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::getInt("openlevel"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetIntAbsent(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::getInt("taturial"));
}
BENCHMARK(BM_PrefsGetIntAbsent);

void BM_PrefsGetString(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::getString("Language"));
}
BENCHMARK(BM_PrefsGetString);

void BM_PrefsSetInt(benchmark::State& state) {
  timeEachWrite(state, [](int i) { Prefs::setInt("Coins", i); });
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetFloat(benchmark::State& state) {
  timeEachWrite(state, [](int i) { Prefs::setFloat("ScrollValue", static_cast<float>(i) * 1e-4f); });
}
BENCHMARK(BM_PrefsSetFloat)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetString(benchmark::State& state) {
  timeEachWrite(state, [](int i) { Prefs::setString("Language", i % 2 ? "English" : "Arabic"); });
}
BENCHMARK(BM_PrefsSetString)->Unit(benchmark::kMicrosecond);

// A write of the value the key already holds: nothing new reaches the file.
void BM_PrefsSetIntUnchanged(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) Prefs::setInt("openlevel", 12);
}
BENCHMARK(BM_PrefsSetIntUnchanged);

}  // namespace
