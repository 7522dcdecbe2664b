// Walks the canvases in drawing order: each root canvas (and each nested canvas with its own
// sort order) is a layer; within a layer the elements come in hierarchy order, parents before
// children. Drawing goes through the layers from the lowest order up, hit testing the other way.
// Internal to the UI.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace orca {

class Canvas;
class Graphic;

struct UiElement {
  Graphic* graphic = nullptr;
  DrawContext ctx;
  bool blocksRaycasts = true;
};

struct UiLayer {
  int order = 0;
  Canvas* canvas = nullptr;
  std::vector<UiElement> elements;
};

// Lays out and collects every visible element; layers sorted lowest order first (equal orders
// keep the order their canvases were enabled in).
std::vector<UiLayer> collectUi(int screenWidth, int screenHeight);
// The same into `into`, reusing the room of its lists (for a walk every frame).
void collectUi(int screenWidth, int screenHeight, std::vector<UiLayer>& into);
// Lays out every visible element without collecting them.
void layoutUi();

// The world-to-screen-pixels matrix (bottom-left origin) for world-space canvases; the drawing
// side sets it from the main camera. Without one, world-space canvases neither draw nor take hits.
void setWorldToScreen(std::function<bool(mat4&)> provider);
// The current world-to-screen matrix; false when there is none.
bool worldToScreenMatrix(mat4& out);

}  // namespace orca
