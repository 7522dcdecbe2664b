// Describes the engine's own component classes and adds the backends the mode needs.
#pragma once
#include "app/options.hpp"
#include "engine/core/engine.hpp"

namespace app {

// Registers every engine subsystem's types and adds its backend (headless or windowed).
void setupEngine(orca::Engine& engine, const Options& options);

}  // namespace app
