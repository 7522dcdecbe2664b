// The rectangle of a UI element inside its parent's: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), anchored position (pivot from the anchors' reference
// point, canvas units) and size delta (size beyond the anchors' span), plus scale and rotation.
//
// The object's Transform keeps the hierarchy and follows the layout: its local position is the
// pivot in the parent's units, so the world position of an element on a screen-space canvas is
// its pivot in screen pixels (bottom-left origin). Moving, rotating or scaling the Transform
// from code is taken back into the rectangle's fields the next time the layout runs.
#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Canvas;

class RectTransform : public Component {
 public:
  RectTransform();

  vec2 anchorMin{0.5f, 0.5f};
  vec2 anchorMax{0.5f, 0.5f};
  vec2 anchoredPosition{0, 0};
  vec2 sizeDelta{100, 100};
  vec2 pivot{0.5f, 0.5f};
  vec3 scale{1, 1, 1};
  vec3 rotation{0, 0, 0};  // local Euler angles, degrees

  void awake() override;

  // The rectangle in its own units, relative to its pivot.
  Rect rect() const;
  // The same, given its parent's rectangle (no walk up the hierarchy).
  Rect rectIn(const Rect& parent) const;
  vec2 size() const { return rectSize(rect()); }
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors' span.
  void setSizeWithCurrentAnchors(int axis, float size);
  // Corners in world space (screen pixels on a screen-space canvas): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<vec3, 4> worldCorners();
  // Screen rectangle (pixels, bottom-left origin) that bounds the corners.
  Rect screenRect();
  // Whether a screen point (pixels, bottom-left origin) lies inside the rectangle, rotation included.
  bool containsScreenPoint(vec2 screen);
  // A screen point in the rectangle's own units, relative to its pivot.
  vec2 screenToLocal(vec2 screen);

  // The canvas it is drawn by (the nearest enabled one over it), or null.
  Canvas* canvas() const;
  static RectTransform* of(const GameObject& o);

  // Brings this element's Transform and those of its parents in line with their rectangles.
  void syncUp();
  // Brings this element's Transform in line with its rectangle inside `parent` (its parent's
  // rectangle); picks up first any change made to the Transform from code.
  void sync(const Rect& parent);
  // The same two for an element below a root canvas (the layout walk's case, which needs no
  // look for a canvas on it or over it).
  void syncInside(const Rect& parent);
  Rect rectInside(const Rect& parent) const;

 private:
  Rect parentRect() const;
  vec2 anchorReference(const Rect& parent) const;
  bool synced_ = false;
  vec3 lastLocal_{0};
  vec3 lastScale_{1};
  quat lastRotation_{1, 0, 0, 0};
  vec2 lastAnchored_{0};
  vec3 lastRotationField_{0};
  vec3 lastScaleField_{1};
};

}  // namespace orca
