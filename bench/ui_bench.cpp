// The UI's per-frame cost on a HUD-sized canvas: 24 panels, each with a background, a button
// with its label, an icon and a half-filled bar (120 graphics, 24 texts).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_draw.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"

using namespace orca;

namespace {

// Goes through the global engine(), so an Engine has to exist before the first call. The default
// anchors pin both corners to the parent's middle, while the label passes {0, 0} and {1, 1} with a
// zero size so that it spans its button.
GameObject* element(GameObject* parent, vec2 pos, vec2 size, vec2 amin = vec2(0.5f), vec2 amax = vec2(0.5f)) {
  GameObject* o = engine().createObject("e", &parent->transform());
  auto* r = o->addComponent<RectTransform>();
  r->anchorMin = amin, r->anchorMax = amax, r->anchoredPosition = pos, r->sizeDelta = size;
  return o;
}

struct Hud {
  // Owns the objects and systems built below. events and pointer are plain pointers into what it
  // was handed, so they are good only as long as this Hud lives.
  Engine engine;
  EventSystem* events;
  ScriptedUiInput* pointer;
  Hud() {
    // A Hud is built whenever a benchmark function runs, but the static's initializer calls
    // registerUi only the first time.
    static bool once = (registerUi(), true);
    (void)once;
    events = engine.addSystem(std::make_unique<EventSystem>());
    auto in = std::make_unique<ScriptedUiInput>();
    // Taken before the move below, which leaves `in` empty.
    pointer = in.get();
    events->setInput(std::move(in));
    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    for (int i = 0; i < 24; ++i) {
      // Six columns by four rows: panel 7 is in column 1, row 1, at (-480, -150).
      vec2 at{-800.0f + 320 * (i % 6), -400.0f + 250 * (i / 6)};
      GameObject* panel = element(canvas, at, {300, 220});
      panel->addComponent<Image>();
      GameObject* b = element(panel, {0, 60}, {260, 60});
      b->addComponent<Image>();
      b->addComponent<Button>();
      Text* t = element(b, {0, 0}, {0, 0}, {0, 0}, {1, 1})->addComponent<Text>();
      t->text = "Level " + std::to_string(i + 1);
      t->fontSize = 32;
      t->alignment = TextAnchor::MiddleCenter;
      element(panel, {-90, -40}, {64, 64})->addComponent<Image>();
      Image* bar = element(panel, {40, -40}, {160, 20})->addComponent<Image>();
      bar->type = ImageType::Filled;
      bar->setFillAmount(0.5f);
    }
    // One frame runs here so that first-frame work stays out of the timed loops.
    engine.step(1.0f / 60);
  }
};

void BM_LayoutAndDrawList(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) benchmark::DoNotOptimize(drawCanvases().quads.size());
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) benchmark::DoNotOptimize(hud.events->hit({500, 300}));
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPointerMoving(benchmark::State& state) {
  Hud hud;
  float x = 0;
  for (auto _ : state) {
    // Sweeps 0, 7, 14 up to 1904, the first value above 1900, then starts again at 0, so the
    // pointer is somewhere else every frame.
    x = x > 1900 ? 0 : x + 7;
    hud.pointer->moveTo({x, 540});
    hud.engine.step(1.0f / 60);
  }
}
BENCHMARK(BM_FrameWithPointerMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
