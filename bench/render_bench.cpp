// Renderer frame cost on the CPU: 2,000 mesh objects on a real GL context (software GL with
// SDL's offscreen driver). Each iteration draws one frame; the GL queue is drained outside
// the timed part so every frame starts from an idle driver.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"

namespace {

using namespace orca;

struct World {
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;

  bool open(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    window = Window::open(o, error);
    if (!window) {
      state.SkipWithError(("no GL context: " + error).c_str());
      return false;
    }
    engine = std::make_unique<Engine>();
    engine->screen.width = window->drawableWidth();
    engine->screen.height = window->drawableHeight();
    auto rs = RenderSystem::createGL(error);
    if (!rs) {
      state.SkipWithError(error.c_str());
      return false;
    }
    render = engine->addSystem(std::move(rs));
    return true;
  }

  // A grid of `count` small cubes in view, sharing `materials` materials in turn.
  void populate(int count, int materials) {
    GameObject* cam = engine->createObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -60});
    cam->addComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    engine->createObject("Sun")->addComponent<Light>();
    auto mesh = meshes::cube(0.5f);
    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < materials; ++i) {
      mats.push_back(Material::create("Standard"));
      mats.back()->setColor({0.2f + 0.8f * i / materials, 0.5f, 0.8f, 1});
    }
    for (int i = 0; i < count; ++i) {
      GameObject* o = engine->createObject("Cube");
      o->transform().setPosition({(i % 50) - 25.0f, (i / 50 % 40) - 20.0f, static_cast<float>(i / 2000)});
      o->addComponent<MeshFilter>()->mesh = mesh;
      o->addComponent<MeshRenderer>()->setMaterial(mats[i % materials]);
    }
  }
};

void drawFrames(benchmark::State& state, int materials) {
  World w;
  if (!w.open(state)) return;
  w.populate(2000, materials);
  w.render->render();  // first frame: programs and uploads
  glFinish();
  for (auto _ : state) {
    w.render->render();
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  const FrameStats& s = w.render->stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["materialChanges"] = s.materialChanges;
  state.counters["meshUploads"] = s.meshUploads;
}

void BM_Render2000MeshesOneMaterial(benchmark::State& state) { drawFrames(state, 1); }
void BM_Render2000MeshesTwentyMaterials(benchmark::State& state) { drawFrames(state, 20); }

}  // namespace

BENCHMARK(BM_Render2000MeshesOneMaterial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000MeshesTwentyMaterials)->Unit(benchmark::kMillisecond);
