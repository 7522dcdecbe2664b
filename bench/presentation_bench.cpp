// The presentation's frame costs: sixty line-wave colliders moved onto their wave every frame
// (headless; goal under 0.2 ms a frame). A whole drawn frame of the busiest orca levels is
// frame_bench's part.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/presentation/LineWaveCollider.hpp"

namespace {

void BM_LineWaveSixtyColliders(benchmark::State& state) {
  auto engine = bench::headlessGame();
  orca::GameObject* o = engine->createObject("Current");
  o->addComponent<orca::LineRenderer>();
  auto* wave = o->addComponent<game::LineWaveCollider>();  // 300 vertices, a collider every 5th
  wave->walkAuto = 2;
  wave->colliderSize = state.range(0) / 100.0f;
  engine->step(1.0f / 60.0f);
  // Triggers, as the glowing current's are: solid static colliders would also be new level
  // geometry for the navigation mesh every frame.
  wave->prototype()->getComponent<orca::Collider>()->isTrigger = true;
  for (int i = 0; i < 10; ++i) engine->step(1.0f / 60.0f);
  for (auto _ : state) engine->step(1.0f / 60.0f);
  state.counters["colliders"] = static_cast<double>(wave->placed().size());
  engine.reset();
}
BENCHMARK(BM_LineWaveSixtyColliders)->Arg(20)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same frame with nothing in the scene, to read the colliders' own share.
void BM_EmptyGameFrame(benchmark::State& state) {
  auto engine = bench::headlessGame();
  for (auto _ : state) engine->step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyGameFrame)->Unit(benchmark::kMicrosecond);


}  // namespace
