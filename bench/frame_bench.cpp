// One drawn frame of an orca level on software GL (SDL's offscreen driver, Mesa llvmpipe) at
// 1280 × 720, with the underwater passes: the whole frame (update and drawing, the GL queue
// drained), and the update alone on the CPU. Levels 1 (the reef), 6 (the kelp forest), 11 and
// 12 (the glowing current and the canyon, the busiest); at the start popup (time stopped) and
// in play; the world drawn at the render scale the settings choose (0: automatic, half size on
// llvmpipe) or at full size (100). Run it again with LP_NUM_THREADS=2 for a two-core phone's
// share of llvmpipe's threads.
// Goals: under 8 ms a frame (16 ms at most), the update under 2 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <stdlib.h>

#include <chrono>
#include <memory>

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
    for (int i = 0; i < 20; ++i) engine->step(1.0f / 60.0f);
    if (playing && game::GameManager::Instance) game::GameManager::Instance->StartOK();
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

void BM_LevelFrame(benchmark::State& state) {
  Level l;
  if (!l.open(state, static_cast<int>(state.range(0)), state.range(1) != 0)) return;
  for (auto _ : state) {
    if (state.range(2) == 0) withoutPasses();
    l.engine->step(1.0f / 60.0f);
    glFinish();
  }
  auto* render = l.engine->system<orca::RenderSystem>();
  const orca::FrameStats& s = render->stats();
  state.counters["scale%"] = render->renderScale() * 100;
  state.counters["draws"] = s.drawCalls;
  state.counters["culled"] = s.culled;
  state.counters["instances"] = s.instances;
  state.counters["passes"] = s.passes;
}
// Wall time: llvmpipe draws on its own threads, and the frame is done when they are; the CPU
// column is the whole process, those threads included (steadier on a busy machine).
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "playing", "passes", "scale"})
    ->Args({1, 0, 1, 0})->Args({1, 1, 1, 0})->Args({6, 1, 1, 0})->Args({11, 1, 1, 0})->Args({12, 0, 1, 0})
    ->Args({12, 1, 1, 0})
    ->Args({1, 1, 1, 100})->Args({11, 1, 1, 100})->Args({12, 1, 1, 100})
    ->Args({1, 1, 0, 100})->Args({12, 1, 0, 100})
    ->Unit(benchmark::kMillisecond)->Iterations(120)->UseRealTime()->MeasureProcessCPUTime();

// The update alone: the same levels in play with no renderer, CPU time of the game thread.
void BM_LevelUpdate(benchmark::State& state) {
  auto engine = bench::headlessGame();
  orca::Prefs::setInt(game::keys::kKey, static_cast<int>(state.range(0)));
  orca::Prefs::setInt(game::keys::kOpenLevel, static_cast<int>(state.range(0)));
  if (!engine->loadSceneNow("3")) return state.SkipWithError("the gameplay scene did not load");
  for (int i = 0; i < 20; ++i) engine->step(1.0f / 60.0f);
  if (game::GameManager::Instance) game::GameManager::Instance->StartOK();
  orca::VirtualInput::registerAxis("Vertical");
  orca::VirtualInput::setAxis("Vertical", 0.6f);
  for (int i = 0; i < 10; ++i) engine->step(1.0f / 60.0f);
  for (auto _ : state) engine->step(1.0f / 60.0f);
  orca::Templates::clear();
  engine.reset();
}
BENCHMARK(BM_LevelUpdate)->ArgName("level")->Arg(1)->Arg(11)->Arg(12)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
