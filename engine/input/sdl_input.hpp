// The SDL2 device source for the input system (window mode): keyboard, mouse, touch, game
// controllers, typed text, window close and resize. No SDL type shows here.
#pragma once
#include <memory>
#include <string>

#include "engine/input/input_system.hpp"

namespace orca {

// Starts SDL's event and game-controller subsystems; null (with `error` set) when they fail.
std::unique_ptr<InputSource> makeSdlInput(std::string* error = nullptr);

}  // namespace orca
