/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, scroll bars and
 * leftover drag speed. Drag, wheel and glide write content->anchoredPosition directly and then
 * call clampContent(), which goes through setNormalizedPosition() to bring it back in range and
 * update the bars. bounds() measures both rectangles in the view's units, and the normalized
 * position is derived from that. The bars drive the content through listeners; updatingBars_
 * blocks these while the bars are being set from the content.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

// ---- lifecycle ------------------------------------------------------------------------

void ScrollRect::awake() {
  // Listeners go on in awake, so a bar value restored by another component's start moves the content.
  Ref<ScrollRect> self(this);
  if (Scrollbar* h = horizontalScrollbar.get())
    h->onValueChanged.addListener([self](float v) {
      // Without the updatingBars_ test, setting the bar from the content would call back into
      // here, and a bar with steps would pull the content to its rounded value.
      if (ScrollRect* s = self.get(); s && !s->updatingBars_) s->setNormalizedPosition({v, s->normalizedPosition().y});
    });
  if (Scrollbar* v = verticalScrollbar.get())
    v->onValueChanged.addListener([self](float x) {
      if (ScrollRect* s = self.get(); s && !s->updatingBars_) s->setNormalizedPosition({s->normalizedPosition().x, x});
    });
}

void ScrollRect::start() { syncScrollbars(); }

void ScrollRect::lateUpdate() {
  glide();
  // Catches moves made elsewhere, such as code setting anchoredPosition or a change of the
  // content's size.
  if (normalizedPosition() != lastNormalized_) syncScrollbars();
}

// UI time is real time: a paused game's menus scroll too.
float ScrollRect::frameSeconds() {
  // The cap keeps one long frame from turning into a large jump.
  return std::min(engine().time.unscaledDeltaTime, engine().time.maximumDeltaTime);
}

void ScrollRect::glide() {
  if (!content) return;
  if (dragging_) {
    // The speed of the last frames of the drag, smoothed (a finger held still brings it to
    // nothing), is what a flick leaves behind.
    const float dt = frameSeconds();
    if (dt > 0) {
      const vec2 now = (content->anchoredPosition - lastDragContent_) / dt;
      // A frame of 0.02 s takes over a fifth of the difference: from rest, a drag at speed 100
      // gives 20. From 0.1 s up, the new speed is taken whole.
      velocity_ += (now - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    lastDragContent_ = content->anchoredPosition;
    return;
  }
  if (velocity_ == vec2(0)) return;
  const float dt = frameSeconds();
  if (!inertia || dt <= 0) {
    velocity_ = vec2(0);
    return;
  }
  // Raising to dt makes the slowing independent of the frame rate: at 0.135, half a second leaves
  // about 0.367 of the speed.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  for (int a = 0; a < 2; ++a)
    if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0;
  const vec2 before = content->anchoredPosition;
  content->anchoredPosition += velocity_ * dt;
  clampContent();
  // An end stops the glide on that axis.
  const vec2 moved = content->anchoredPosition - before;
  // If 10 units were due and clamping allowed 4, the difference exceeds the tolerance and that
  // axis stops; the other may glide on.
  for (int a = 0; a < 2; ++a)
    if (std::fabs(moved[a] - velocity_[a] * dt) > 1e-3f) velocity_[a] = 0;
}

// ---- position -------------------------------------------------------------------------

RectTransform& ScrollRect::view() {
  if (RectTransform* v = viewport.get()) return *v;
  RectTransform* own = RectTransform::of(gameObject());
  return own ? *own : *gameObject().addComponent<RectTransform>();
}

void ScrollRect::bounds(Rect& contentBox, Rect& viewBox) {
  RectTransform& v = view();
  viewBox = v.rect();
  // worldCorners() syncs the content's Transform first, so an anchoredPosition written just before
  // is already counted.
  auto corners = content->worldCorners();
  vec2 lo = vec2(v.gameObject().transform().inverseTransformPoint(corners[0]));
  vec2 hi = vec2(v.gameObject().transform().inverseTransformPoint(corners[2]));
  contentBox = rectMinMax(glm::min(lo, hi), glm::max(lo, hi));
}

vec2 ScrollRect::normalizedPosition() {
  if (!content) return {0, 0};
  Rect c, v;
  bounds(c, v);
  vec2 n{0, 0};
  for (int a = 0; a < 2; ++a) {
    float range = rectSize(c)[a] - rectSize(v)[a];
    // Content 300 wide from -150 behind a view 100 wide from -50: the range is 200 and the
    // position (-50 + 150) / 200 = 0.5. Content that fits has no range, and reports 1 if it starts
    // before the view, otherwise 0.
    n[a] = range > 0 ? (v.min()[a] - c.min()[a]) / range : (v.min()[a] > c.min()[a] ? 1.0f : 0.0f);
  }
  return n;
}

void ScrollRect::setNormalizedPosition(vec2 n) {
  if (!content) return;
  Rect c, v;
  bounds(c, v);
  vec2 shift{0, 0};
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    float range = rectSize(c)[a] - rectSize(v)[a];
    // Content no larger than the view stays where it is on this axis.
    if (range <= 0) continue;
    float wantMin = v.min()[a] - std::clamp(n[a], 0.0f, 1.0f) * range;
    shift[a] = wantMin - c.min()[a];
  }
  // View units to the content's parent units (the usual case: the view is that parent).
  vec3 s = content->gameObject().transform().parent() ? content->gameObject().transform().parent()->lossyScale()
                                                       : vec3(1);
  vec3 vs = view().gameObject().transform().lossyScale();
  content->anchoredPosition += shift * vec2(vs.x / s.x, vs.y / s.y);
  syncScrollbars();
}

void ScrollRect::clampContent() { setNormalizedPosition(glm::clamp(normalizedPosition(), vec2(0), vec2(1))); }

void ScrollRect::syncScrollbars() {
  vec2 n = normalizedPosition();
  lastNormalized_ = n;
  updatingBars_ = true;
  Rect c, v;
  if (content) bounds(c, v);
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // The size goes first because setValue() places the handle with it.
    if (c.width > 0) h->size = std::clamp(v.width / c.width, 0.0f, 1.0f);
    h->setValue(n.x);
  }
  if (Scrollbar* b = verticalScrollbar.get()) {
    if (c.height > 0) b->size = std::clamp(v.height / c.height, 0.0f, 1.0f);
    b->setValue(n.y);
  }
  updatingBars_ = false;
}

// ---- pointer --------------------------------------------------------------------------

void ScrollRect::onBeginDrag(PointerEvent& e) {
  if (!content || e.button != PointerButton::Left) return;
  // The drag is measured from this fixed start rather than added up per frame, so clamping at an
  // end leaves no drift.
  dragStartContent_ = lastDragContent_ = content->anchoredPosition;
  dragStartLocal_ = view().screenToLocal(e.position);
  velocity_ = vec2(0);
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEvent& e) {
  if (!content || e.button != PointerButton::Left) return;
  vec2 d = view().screenToLocal(e.position) - dragStartLocal_;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  content->anchoredPosition = dragStartContent_ + d;
  clampContent();
}

void ScrollRect::onEndDrag(PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = vec2(0);
}

void ScrollRect::onScroll(PointerEvent& e) {
  if (!content) return;
  constexpr float kUnitsPerNotch = 30.0f;
  vec2 d = e.scrollDelta * scrollSensitivity * kUnitsPerNotch;
  // The wheel's vertical turn moves the content sideways when horizontal scrolling alone is on.
  if (vertical) content->anchoredPosition.y -= d.y;
  else if (horizontal) content->anchoredPosition.x += d.y;
  if (horizontal) content->anchoredPosition.x -= d.x;
  clampContent();
}

// ---- description ----------------------------------------------------------------------

void describe_ScrollRect() {
  describe<ScrollRect>("ScrollRect")
      .field<&ScrollRect::content>("content")
      .field<&ScrollRect::viewport>("viewport")
      .field<&ScrollRect::horizontal>("horizontal")
      .field<&ScrollRect::vertical>("vertical")
      .field<&ScrollRect::scrollSensitivity>("scrollSensitivity")
      .field<&ScrollRect::inertia>("inertia")
      .field<&ScrollRect::decelerationRate>("decelerationRate")
      .field<&ScrollRect::horizontalScrollbar>("horizontalScrollbar")
      .field<&ScrollRect::verticalScrollbar>("verticalScrollbar");
}

}  // namespace orca
