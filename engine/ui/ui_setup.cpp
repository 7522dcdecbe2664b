/*
 * Connects the UI to an engine: input goes to the event system in every case, drawing is attached
 * only where a renderer can show it.
 */
#include "engine/ui/ui_setup.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/dev_overlay.hpp"
#include "engine/ui/engine_ui_input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_renderer.hpp"

namespace orca {

void setupUi(Engine& engine, bool headless) {
  EventSystem* events = engine.system<EventSystem>();
  // An event system already present is kept and only given the new input.
  if (!events) events = engine.addSystem(std::make_unique<EventSystem>());
  events->setInput(makeEngineUiInput());
  RenderSystem* render = engine.system<RenderSystem>();
  if (headless || !render || render->headless()) return;
  attachUiRenderer(*render);
  attachDevOverlay(*render);
}

}  // namespace orca
