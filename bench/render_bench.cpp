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
#include "game/creatures/creature_mesh.hpp"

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

// Draws a first frame (programs and uploads), then times the frames' submission; the GL queue
// is drained outside the timing.
void timeFrames(benchmark::State& state, World& w) {
  w.render->render();
  glFinish();
  for (auto _ : state) {
    w.render->render();
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
}

void drawFrames(benchmark::State& state, int materials) {
  World w;
  if (!w.open(state)) return;
  w.populate(2000, materials);
  timeFrames(state, w);
  const FrameStats& s = w.render->stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["materialChanges"] = s.materialChanges;
  state.counters["meshUploads"] = s.meshUploads;
}

// A school of 2,000 fish of one mesh and one material, drawn one draw each or instanced (the
// renderer's choice for such runs). Goal: instancing at least five times cheaper on the CPU.
// On software GL the driver shades every vertex on the CPU inside the draw call, the same work
// either way, so the school is also drawn with a three-vertex stand-in for the fish to show
// the cost per draw. The cost of submitting the frame alone (our code and the driver's API
// work, no shading) is read by running with GALLIUM_NOOP=1, Mesa's driver that accepts every
// call and draws nothing. `fish` 0 draws the frame without them: what the school adds is the
// difference.
void drawSchool(benchmark::State& state, bool instanced, bool tiny, int fish = 2000) {
  World w;
  if (!w.open(state)) return;
  w.populate(0, 1);
  std::shared_ptr<Mesh> mesh = game::art::fishMesh(game::art::FishPart::Body, game::art::FishShape::Slim, 0.6f, {});
  if (tiny) {
    mesh = std::make_shared<Mesh>();
    mesh->setPositions({{0, 0, 0}, {0, 0.2f, 0}, {0.2f, 0, 0}});
    mesh->setIndices({0, 1, 2});
  }
  auto material = Material::create("Standard");
  for (int i = 0; i < fish; ++i) {
    GameObject* o = w.engine->createObject("Fish");
    o->transform().setPosition({(i % 50) - 25.0f, (i / 50 % 40) - 20.0f, 0});
    o->transform().setEulerAngles({0, i * 7.0f, 0});
    o->addComponent<MeshFilter>()->mesh = mesh;
    o->addComponent<MeshRenderer>()->setMaterial(material);
  }
  w.render->setInstancing(instanced);
  timeFrames(state, w);
  const FrameStats& s = w.render->stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["instanced"] = s.instances;
  state.counters["vertices"] = static_cast<double>(mesh->vertexCount());
}

void BM_RenderFrameWithoutFish(benchmark::State& state) { drawSchool(state, true, true, 0); }
void BM_Render2000FishOneDrawEach(benchmark::State& state) { drawSchool(state, false, false); }
void BM_Render2000FishInstanced(benchmark::State& state) { drawSchool(state, true, false); }
void BM_Render2000TinyFishOneDrawEach(benchmark::State& state) { drawSchool(state, false, true); }
void BM_Render2000TinyFishInstanced(benchmark::State& state) { drawSchool(state, true, true); }

void BM_Render2000MeshesOneMaterial(benchmark::State& state) { drawFrames(state, 1); }
void BM_Render2000MeshesTwentyMaterials(benchmark::State& state) { drawFrames(state, 20); }

}  // namespace

BENCHMARK(BM_Render2000MeshesOneMaterial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000MeshesTwentyMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameWithoutFish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000FishOneDrawEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000FishInstanced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000TinyFishOneDrawEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render2000TinyFishInstanced)->Unit(benchmark::kMillisecond);
