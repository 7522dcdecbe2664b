// The UI's pointer and typing from the engine's input: the mouse, each touch as a pointer of
// its own (while fingers are down the mouse is left out, since the first finger also moves it),
// and typed text with backspace and Return.
#pragma once
#include <memory>

#include "engine/ui/ui_input.hpp"

namespace orca {

std::unique_ptr<UiInput> makeEngineUiInput();

}  // namespace orca
