// Draws the UI over the cameras' picture through the renderer's overlay hook: the canvases,
// then the immediate-mode GUI passes. Also gives world-space canvases the main camera's view.
#pragma once

namespace orca {

class RenderSystem;

// Adds the UI overlay to a (GL) renderer; the headless renderer calls no overlays, and there
// the engine runs the immediate-mode GUI passes by itself.
void attachUiRenderer(RenderSystem& render, int order = 100);

}  // namespace orca
