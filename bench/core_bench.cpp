// Frame dispatch and timed-sequence costs of the engine core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"

using namespace orca;

namespace {

struct Spinner : Component {
  float angle = 0;
  void update() override { angle += 1.0f; }
};


void BM_FrameUpdateDispatch(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine.createObject("o")->addComponent<Spinner>();
  engine.step(1.0f / 60);  // starts
  for (auto _ : state) engine.step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameUpdateDispatch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The limit: a plain loop of virtual calls over the same components.
void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  std::vector<Component*> objs;
  for (int i = 0; i < n; ++i) objs.push_back(engine.createObject("o")->addComponent<Spinner>());
  for (auto _ : state) {
    for (Component* o : objs) o->update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Sleeper : Component {
  Co sleep(float s) {
    for (;;) co_await waitSeconds(s);
  }
};

// 100,000 sequences wait on game time and none is due: a frame costs a heap look.
void BM_FrameWithWaitingSequences(benchmark::State& state) {
  Engine engine;
  GameObject* o = engine.createObject("o");
  auto* s = o->addComponent<Sleeper>();
  for (int i = 0; i < 100000; ++i) s->startSequence(s->sleep(1e9f));
  engine.step(1.0f / 60);
  for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_FrameWithWaitingSequences)->Unit(benchmark::kMicrosecond);

// 10,000 sequences resume every frame (each waits one frame's worth of game time).
void BM_FrameResuming10000(benchmark::State& state) {
  Engine engine;
  GameObject* o = engine.createObject("o");
  auto* s = o->addComponent<Sleeper>();
  for (int i = 0; i < 10000; ++i) s->startSequence(s->sleep(0.0f));
  engine.step(1.0f / 60);
  for (auto _ : state) engine.step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameResuming10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
