/*
 * Flattens the laid-out UI into one draw list: layers and elements are visited in collectUi's
 * order and each graphic appends its quads, so that order becomes the drawing order.
 */
#include "engine/ui/canvas_draw.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_walk.hpp"

namespace orca {

DrawList drawCanvases() {
  const Screen& s = Engine::get().screen;
  DrawList out;
  out.width = s.width;
  out.height = s.height;
  for (UiLayer& layer : collectUi(s.width, s.height))
    for (UiElement& e : layer.elements) {
      Graphic* g = e.graphic;
      Engine::get().call(g, "populate", [&] { g->populate(out, e.ctx); });
    }
  return out;
}

}  // namespace orca
