// The presentation's frame costs. Sixty line-wave colliders rebuilt every frame (headless; goal
// under 0.2 ms a frame), and a whole frame of the busiest orca levels drawn on a real GL
// context (software GL through SDL's offscreen driver at 1280 x 720): level 11 with its glowing
// current, level 12 with the most fish. Goals: under 8 ms a frame on software GL, and under
// 2 ms of CPU for the update alone (the update alone is BM_GameplayFrame's part).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "app/engine_setup.hpp"
#include "bench/headless_game.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/templates.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/prefs_keys.hpp"
#include "game/presentation/LineWaveCollider.hpp"
#include "game/register_game.hpp"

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

void BM_LevelFrameDrawn(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  orca::WindowOptions wo;
  wo.hidden = true;
  wo.vsync = false;
  auto window = orca::Window::open(wo, error);
  if (!window) return state.SkipWithError(("no GL context: " + error).c_str());
  auto engine = std::make_unique<orca::Engine>();
  engine->screen.width = window->drawableWidth();
  engine->screen.height = window->drawableHeight();
  app::Options o;
  o.contentDir = ORCA_CONTENT_DIR;
  o.dataDir = ":memory:";
  app::setupEngine(*engine, o);
  game::registerGame();
  orca::Prefs::setInt(game::keys::kKey, static_cast<int>(state.range(0)));
  orca::Prefs::setInt(game::keys::kOpenLevel, static_cast<int>(state.range(0)));
  if (!engine->loadSceneNow("3")) return state.SkipWithError("the gameplay scene did not load");
  for (int i = 0; i < 30; ++i) engine->step(1.0f / 60.0f);
  if (game::GameManager::Instance) game::GameManager::Instance->StartOK();
  orca::VirtualInput::registerAxis("Vertical");
  orca::VirtualInput::setAxis("Vertical", 0.6f);
  for (auto _ : state) {
    engine->step(1.0f / 60.0f);
    glFinish();  // the picture is done: software GL's threads are part of the frame
  }
  const orca::FrameStats& s = engine->system<orca::RenderSystem>()->stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["passes"] = s.passes;
  orca::Templates::clear();
  engine.reset();
}
BENCHMARK(BM_LevelFrameDrawn)->Arg(11)->Arg(12)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
