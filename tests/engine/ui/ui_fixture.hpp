// A small UI test bench: an engine with the event system driven by a scripted pointer, and
// helpers that build canvases and controls at reference-resolution positions.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/testing.hpp"

namespace orca::testing {

struct UiFixture : ::testing::Test, EngineFixture {
  EventSystem* events = nullptr;
  ScriptedUiInput* pointer = nullptr;

  UiFixture() {
    static bool registered = (registerUi(), true);
    (void)registered;
    engine.screen.width = 1920;
    engine.screen.height = 1080;
    events = engine.addSystem(std::make_unique<EventSystem>());
    auto in = std::make_unique<ScriptedUiInput>();
    pointer = in.get();
    events->setInput(std::move(in));
  }

  GameObject* canvas(const std::string& name, int order = 0) {
    GameObject* o = make(name);
    o->addComponent<Canvas>()->sortingOrder = order;
    return o;
  }
  // An element anchored at the parent's centre unless told otherwise.
  GameObject* rect(GameObject* parent, const std::string& name, vec2 pos, vec2 size, vec2 anchorMin = vec2(0.5f),
                   vec2 anchorMax = vec2(0.5f), vec2 pivot = vec2(0.5f)) {
    GameObject* o = make(name, &parent->transform());
    auto* r = o->addComponent<RectTransform>();
    r->anchorMin = anchorMin, r->anchorMax = anchorMax, r->pivot = pivot;
    r->anchoredPosition = pos, r->sizeDelta = size;
    return o;
  }
  GameObject* image(GameObject* parent, const std::string& name, vec2 pos, vec2 size) {
    GameObject* o = rect(parent, name, pos, size);
    o->addComponent<Image>();
    return o;
  }
  Button* button(GameObject* parent, const std::string& name, vec2 pos, vec2 size, int* clicks = nullptr) {
    Button* b = image(parent, name, pos, size)->addComponent<Button>();
    if (clicks) b->onClick.addListener([clicks] { ++*clicks; });
    return b;
  }

  vec2 centre(GameObject* o) { return uiScreenRect(*o)->center(); }
  void click(vec2 at, int id = -1) {
    pointer->press(at, id);
    frames(1);
    pointer->release(id);
    frames(1);
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void drag(vec2 from, vec2 to, int steps = 4) {
    pointer->press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      pointer->moveTo(from + (to - from) * (static_cast<float>(i) / steps));
      frames(1);
    }
    pointer->release();
    frames(1);
  }
};

}  // namespace orca::testing
