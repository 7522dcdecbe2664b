// Builds what the canvases draw this frame, in drawing order, without any graphics backend.
#pragma once
#include "engine/ui/draw_list.hpp"

namespace orca {

// Lays out every canvas for the engine's screen size and collects its quads.
DrawList drawCanvases();

}  // namespace orca
