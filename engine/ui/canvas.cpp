/*
 * Keeps the list of enabled canvases and works out how a canvas is scaled and ordered. A canvas
 * adds itself to one shared list when enabled and removes itself when disabled. Scale and order
 * are found by walking up the parent transforms: a nested canvas takes the answer from above, and
 * a root computes it from its own fields.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

Canvas::Canvas() { markUiPart(*this, UiRole::Canvas); }
namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void Canvas::awake() {
  if (!RectTransform::of(gameObject())) gameObject().addComponent<RectTransform>();
}

void Canvas::onEnable() { registry().push_back(this); }

void Canvas::onDisable() { std::erase(registry(), this); }

// ---- queries --------------------------------------------------------------------------

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  if (!isRootCanvas()) {
    for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
      if (Canvas* c = uiCanvasOf(t->gameObject()); c && c->isRootCanvas()) return c->scaleFactor();
  }
  float w = 1920, h = 1080;
  if (Engine::exists()) {
    w = static_cast<float>(std::max(1, Engine::get().screen.width));
    h = static_cast<float>(std::max(1, Engine::get().screen.height));
  }
  // Sizes are kept at 1 or more so that the division and the logarithm below stay finite.
  float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets a doubled width and a halved height cancel out. With a 1920 × 1080
  // reference and a match of 0.5, a 3840 × 1080 window gives 1 × 0.5 + 0 × 0.5 = 0.5, a scale of
  // about 1.41.
  float logScale = std::log2(w / rw) * (1 - m) + std::log2(h / rh) * m;
  return std::exp2(logScale);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (uiCanvasOf(t->gameObject())) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The walk goes on to the top and passes over disabled canvases, so the last one kept is the
  // outermost enabled one.
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (Canvas* c = uiCanvasOf(t->gameObject()); c && c->isActiveAndEnabled()) root = c;
  return root;
}

int Canvas::effectiveSortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  // The recursion ends at the first canvas that overrides sorting or has no canvas above it.
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (Canvas* c = uiCanvasOf(t->gameObject())) return c->effectiveSortingOrder();
  return sortingOrder;
}

RectTransform& Canvas::rectTransform() {
  RectTransform* r = RectTransform::of(gameObject());
  return r ? *r : *gameObject().addComponent<RectTransform>();
}

// This is the live list: enabling or disabling a canvas while looping over it invalidates the
// loop's iterators.
const std::vector<Canvas*>& Canvas::all() { return registry(); }

// ---- description ----------------------------------------------------------------------

void describe_Canvas() {
  describeEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  describe<Canvas>("Canvas")
      .field<&Canvas::renderMode>("renderMode")
      .field<&Canvas::sortingOrder>("sortingOrder")
      .field<&Canvas::overrideSorting>("overrideSorting")
      .field<&Canvas::referenceResolution>("referenceResolution")
      .field<&Canvas::matchWidthOrHeight>("matchWidthOrHeight");
}

}  // namespace orca
