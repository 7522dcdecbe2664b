// Sets the UI up in an engine: the event system reading the engine's input and, with a GL
// renderer, the canvas and GUI overlay and the developer overlay (F1).
#pragma once

namespace orca {

class Engine;

void setupUi(Engine& engine, bool headless);

}  // namespace orca
