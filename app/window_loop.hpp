// Window mode: opens the game window with its GL context, builds the engine, and runs the
// frame loop until the game quits, the window closes or --frames/--seconds run out.
#pragma once
#include <functional>

#include "app/options.hpp"
#include "engine/core/engine.hpp"

namespace app {

// `start` sets the engine up (subsystems, game types, first scene) once the window and its
// context exist; false ends the run with exit code 1. With --screenshot the loop uses a fixed
// frame delta (1/60 s), renders --frames frames (1 if not given) and writes the last one.
int playWindow(const Options& options, const std::function<bool(orca::Engine&)>& start);

}  // namespace app
