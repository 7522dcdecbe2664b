/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps the objects' Transforms in
 * step with them. Rectangles are worked out on demand, going up through parentRect() and rect()
 * until a root canvas or a missing parent ends the recursion. sync() writes the layout to the
 * Transform after taking back edits that code made there; the last* fields hold both sides as of
 * the previous layout, so it can tell which one changed. Screen queries call syncUp() first,
 * because they convert points through the Transform.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

RectTransform::RectTransform() { markUiPart(*this, UiRole::Rect); }
namespace {

// The canvas at the top of a UI tree, when `o` is one.
Canvas* rootCanvasOn(const GameObject& o) {
  Canvas* c = uiCanvasOf(o);
  if (!c) return nullptr;
  // A canvas nested under another is not a root: it is laid out by its anchors like other
  // elements.
  for (Transform* t = o.transform().parent(); t; t = t->parent())
    if (uiCanvasOf(t->gameObject())) return nullptr;
  return c;
}

// A root canvas that covers the screen.
Canvas* screenCanvasOn(const GameObject& o) {
  Canvas* c = rootCanvasOn(o);
  return c && c->renderMode != RenderMode::WorldSpace ? c : nullptr;
}

bool isWorldCanvas(const GameObject& o) {
  Canvas* c = rootCanvasOn(o);
  return c && c->renderMode == RenderMode::WorldSpace;
}

vec2 screenSize() {
  if (!Engine::exists()) return {1920, 1080};
  const Screen& s = Engine::get().screen;
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void RectTransform::awake() { syncUp(); }

// ---- layout ---------------------------------------------------------------------------

Rect RectTransform::rect() const {
  // A root canvas doesn't use the parent's rectangle, so an empty one is passed and the walk up is
  // skipped.
  if (rootCanvasOn(gameObject())) return rectIn({});
  return rectIn(parentRect());
}

Rect RectTransform::rectIn(const Rect& p) const {
  if (Canvas* c = screenCanvasOn(gameObject())) {
    // Canvas units are pixels divided by the scale factor: 1920 by 1080 at factor 2 gives 960 by
    // 540, starting at -480 and -270.
    vec2 size = screenSize() / c->scaleFactor();
    return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
  }
  if (isWorldCanvas(gameObject())) return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
  return rectInside(p);
}

Rect RectTransform::rectInside(const Rect& p) const {
  vec2 lo = p.min() + rectSize(p) * anchorMin;
  vec2 hi = p.min() + rectSize(p) * anchorMax;
  // sizeDelta is added to the anchors' span: in a parent 200 wide starting at -100, anchors 0.25
  // and 0.75 give -50 to 50, and a delta of 20 makes the width 120. With pivot 0.5 the rectangle
  // then starts at -60.
  vec2 size = hi - lo + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::parentRect() const {
  Transform* parent = gameObject().transform().parent();
  if (!parent) {
    vec2 s = screenSize();
    return {0, 0, s.x, s.y};
  }
  if (RectTransform* p = of(parent->gameObject())) return p->rect();
  return {};
}

vec2 RectTransform::anchorReference(const Rect& parent) const {
  vec2 lo = parent.min() + rectSize(parent) * anchorMin;
  vec2 hi = parent.min() + rectSize(parent) * anchorMax;
  // For a span of -50 to 50, a pivot of 0.25 puts the reference point at -25.
  return lo + (hi - lo) * pivot;
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  Rect p = parentRect();
  float span = rectSize(p)[axis] * (anchorMax[axis] - anchorMin[axis]);
  // Inverse of the size sum in rectInside(): with a span of 100, asking for 120 stores 20.
  sizeDelta[axis] = size - span;
}

void RectTransform::syncUp() {
  std::vector<RectTransform*> chain;
  for (Transform* t = &gameObject().transform(); t; t = t->parent()) {
    RectTransform* r = of(t->gameObject());
    // A parent without a RectTransform ends the chain; nothing above it is synced.
    if (!r) break;
    chain.push_back(r);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->sync((*it)->parentRect());
}

void RectTransform::sync(const Rect& parent) {
  Transform& t = gameObject().transform();
  if (Canvas* c = screenCanvasOn(gameObject())) {
    vec2 s = screenSize();
    float k = c->scaleFactor();
    // The screen drives these fields, so values set from code are overwritten. The position is in
    // pixels but the size in canvas units: at width 1920 and factor 2 the pivot sits at 960 and
    // the left edge at 960 - 480 * 2 = 0.
    anchorMin = anchorMax = pivot = vec2(0.5f);
    anchoredPosition = s * 0.5f;
    sizeDelta = s / k;
    scale = vec3(k);
    rotation = vec3(0);
    if (t.localPosition() != vec3(anchoredPosition, 0)) t.setLocalPosition(vec3(anchoredPosition, 0));
    if (t.localScale() != scale) t.setLocalScale(scale);
    if (t.localRotation() != quat(1, 0, 0, 0)) t.setLocalRotation(quat(1, 0, 0, 0));
    // Should the object stop being a screen canvas, its next layout counts as a first one.
    synced_ = false;
    return;
  }
  if (isWorldCanvas(gameObject())) return;  // placed in the world by its Transform
  syncInside(parent);
}

void RectTransform::syncInside(const Rect& parent) {
  Transform& t = gameObject().transform();
  vec2 ref = anchorReference(parent);
  vec3 local = t.localPosition();
  if (!synced_) {
    // First layout: a Transform that code has already placed keeps its place.
    if (local != vec3(0)) anchoredPosition = vec2(local) - ref;
    // Unit scale and identity rotation count as untouched, which leaves the fields' own values to
    // apply.
    if (t.localScale() != vec3(1)) scale = t.localScale();
    if (t.localRotation() != quat(1, 0, 0, 0)) rotation = math::eulerAngles(t.localRotation());
  } else {
    // Changes made through the Transform since the last layout win over unchanged fields.
    if (anchoredPosition == lastAnchored_ && local != lastLocal_) anchoredPosition = vec2(local) - ref;
    // If both the field and the Transform changed since the last layout, the field wins.
    if (scale == lastScaleField_ && t.localScale() != lastScale_) scale = t.localScale();
    if (rotation == lastRotationField_ && t.localRotation() != lastRotation_)
      rotation = math::eulerAngles(t.localRotation());
  }
  // Set only when changed: an unchanged Transform keeps its world values for the frame.
  if (const vec3 placed(ref + anchoredPosition, local.z); placed != local) t.setLocalPosition(placed);
  if (t.localScale() != scale) t.setLocalScale(scale);
  if (rotation != lastRotationField_ || !synced_) t.setLocalRotation(math::euler(rotation));
  // Read back after the writes, so the next layout doesn't take them for edits made from code.
  lastLocal_ = t.localPosition();
  lastScale_ = t.localScale();
  lastRotation_ = t.localRotation();
  lastAnchored_ = anchoredPosition;
  lastScaleField_ = scale;
  lastRotationField_ = rotation;
  synced_ = true;
}

// ---- screen queries -------------------------------------------------------------------

std::array<vec3, 4> RectTransform::worldCorners() {
  syncUp();
  Rect r = rect();
  const Transform& t = gameObject().transform();
  return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.yMax(), 0}),
          t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::screenRect() {
  auto c = worldCorners();
  vec2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, vec2(p));
    hi = glm::max(hi, vec2(p));
  }
  return rectMinMax(lo, hi);
}

vec2 RectTransform::screenToLocal(vec2 screen) {
  syncUp();
  return vec2(gameObject().transform().inverseTransformPoint(vec3(screen, 0)));
}

bool RectTransform::containsScreenPoint(vec2 screen) {
  vec2 p = screenToLocal(screen);
  return rect().contains(p);
}

Canvas* RectTransform::canvas() const {
  // Disabled canvases are passed over, and the search goes on to one further up.
  for (const Transform* t = &gameObject().transform(); t; t = t->parent())
    if (Canvas* c = uiCanvasOf(t->gameObject()); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

RectTransform* RectTransform::of(const GameObject& o) { return uiRectOf(o); }

// ---- description ----------------------------------------------------------------------

void describe_RectTransform() {
  describe<RectTransform>("RectTransform")
      .field<&RectTransform::anchorMin>("anchorMin")
      .field<&RectTransform::anchorMax>("anchorMax")
      .field<&RectTransform::anchoredPosition>("anchoredPosition")
      .field<&RectTransform::sizeDelta>("sizeDelta")
      .field<&RectTransform::pivot>("pivot")
      .field<&RectTransform::scale>("scale")
      .field<&RectTransform::rotation>("rotation");
}

}  // namespace orca
