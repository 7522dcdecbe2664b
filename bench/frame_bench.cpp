// One drawn frame of an orca level on software GL (SDL's offscreen driver, Mesa llvmpipe) at
// 1280 × 720, with the underwater passes: the whole frame (update and drawing, the GL queue
// drained), and the update alone on the CPU. Every level of the main list in play at the
// render scale the settings choose (0: automatic, half size on llvmpipe); levels 1 (the reef)
// and 12 (the canyon) also at the start popup (time stopped); levels 1, 6 (the kelp forest),
// 11 (the glowing current) and 12 at full size (100). Run it again with LP_NUM_THREADS=2 for a
// two-core phone's share of llvmpipe's threads. With ORCA_FRAME_SHOTS=DIR set, the last frame of
// each case is written to DIR as a picture (level<N>-<playing>-<passes>-<scale>.png), for
// comparing the look before and after a change at the same frame.
// Goals: under 8 ms a frame (16 ms at most), the update under 2 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/engine_setup.hpp"
#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/templates.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/prefs_keys.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace {

struct Level {
  std::unique_ptr<orca::Window> window;
  std::unique_ptr<orca::Engine> engine;

  bool open(benchmark::State& state, int level, bool playing) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    orca::WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    window = orca::Window::open(wo, error);
    if (!window) return state.SkipWithError(("no GL context: " + error).c_str()), false;
    engine = std::make_unique<orca::Engine>();
    engine->screen.width = window->drawableWidth();
    engine->screen.height = window->drawableHeight();
    app::Options o;
    o.contentDir = ORCA_CONTENT_DIR;
    o.dataDir = ":memory:";
    app::setupEngine(*engine, o);
    game::registerGame();
    orca::Prefs::setInt(game::keys::kKey, level);
    orca::Prefs::setInt(game::keys::kOpenLevel, level);
    if (const int scale = static_cast<int>(state.range(3)); scale > 0)
      engine->system<orca::RenderSystem>()->setRenderScale(static_cast<float>(scale) / 100.0f);
    if (!engine->loadSceneNow("3")) return state.SkipWithError("the gameplay scene did not load"), false;
    if (playing)
      bench::pressStartWhenShown(*engine);
    else
      for (int i = 0; i < 20; ++i) engine->step(1.0f / 60.0f);
    orca::VirtualInput::registerAxis("Vertical");
    orca::VirtualInput::setAxis("Vertical", playing ? 0.6f : 0.0f);
    for (int i = 0; i < 10; ++i) engine->step(1.0f / 60.0f);
    glFinish();
    return true;
  }
  ~Level() {
    engine.reset();
    orca::Templates::clear();
  }
};

// The same frames with the camera's full-screen passes switched off: what the passes cost.
void withoutPasses() {
  if (orca::Camera* cam = orca::Camera::main())
    for (auto& c : cam->gameObject().components())
      if (auto* e = dynamic_cast<orca::ImageEffect*>(c.get())) e->setEnabled(false);
}

void keepPicture(orca::RenderSystem& render, const std::string& dir, const benchmark::State& state) {
  std::string path = dir + "/level" + std::to_string(state.range(0));
  for (int i = 1; i < 4; ++i) path += "-" + std::to_string(state.range(i));
  std::string error;
  if (!render.readScreen().writePng(path + ".png", error)) fprintf(stderr, "%s\n", error.c_str());
}

// One frame, drained. Its own function so that an instruction count can be limited to it:
// LP_NUM_THREADS=0 valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*drawFrame*'
[[gnu::noinline]] void drawFrame(orca::Engine& engine, bool passes) {
  if (!passes) withoutPasses();
  engine.step(1.0f / 60.0f);
  glFinish();
}

void BM_LevelFrame(benchmark::State& state) {
  Level l;
  if (!l.open(state, static_cast<int>(state.range(0)), state.range(1) != 0)) return;
  for (auto _ : state) drawFrame(*l.engine, state.range(2) != 0);
  auto* render = l.engine->system<orca::RenderSystem>();
  if (const char* dir = ::getenv("ORCA_FRAME_SHOTS")) keepPicture(*render, dir, state);
  const orca::FrameStats& s = render->stats();
  state.counters["scale%"] = render->renderScale() * 100;
  state.counters["draws"] = s.drawCalls;
  state.counters["culled"] = s.culled;
  state.counters["instances"] = s.instances;
  state.counters["passes"] = s.passes;
}
// 120 frames a case; ORCA_FRAME_ITERATIONS sets fewer for a run under an instruction counter.
int iterations() {
  const char* n = ::getenv("ORCA_FRAME_ITERATIONS");
  return n && atoi(n) > 0 ? atoi(n) : 120;
}

// Wall time: llvmpipe draws on its own threads, and the frame is done when they are; the CPU
// column is the whole process, those threads included (steadier on a busy machine).
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "playing", "passes", "scale"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int level = 1; level <= 20; ++level) b->Args({level, 1, 1, 0});
    })
    ->Args({1, 0, 1, 0})->Args({12, 0, 1, 0})
    ->Args({1, 1, 1, 100})->Args({6, 1, 1, 100})->Args({11, 1, 1, 100})->Args({12, 1, 1, 100})
    ->Args({1, 1, 0, 100})->Args({12, 1, 0, 100})
    ->Unit(benchmark::kMillisecond)->Iterations(iterations())->UseRealTime()->MeasureProcessCPUTime();

// The update alone: every level in play with no renderer, CPU time of the game thread.
void BM_LevelUpdate(benchmark::State& state) {
  auto engine = bench::headlessGame();
  orca::Prefs::setInt(game::keys::kKey, static_cast<int>(state.range(0)));
  orca::Prefs::setInt(game::keys::kOpenLevel, static_cast<int>(state.range(0)));
  if (!engine->loadSceneNow("3")) return state.SkipWithError("the gameplay scene did not load");
  bench::pressStartWhenShown(*engine);
  orca::VirtualInput::registerAxis("Vertical");
  orca::VirtualInput::setAxis("Vertical", 0.6f);
  for (int i = 0; i < 10; ++i) engine->step(1.0f / 60.0f);
  for (auto _ : state) engine->step(1.0f / 60.0f);
  orca::Templates::clear();
  engine.reset();
}
BENCHMARK(BM_LevelUpdate)->ArgName("level")->DenseRange(1, 20)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
