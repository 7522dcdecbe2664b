// The developer overlay (window mode): F1 shows or hides Dear ImGui windows with the scene
// tree, the selected object's components and their registered fields (editable), the
// developer log and the frame times.
#pragma once

namespace orca {

class RenderSystem;

// Adds the overlay on top of everything else the renderer draws; false (with one log line)
// when Dear ImGui cannot start on the current GL context.
bool attachDevOverlay(RenderSystem& render, int order = 1000);

}  // namespace orca
