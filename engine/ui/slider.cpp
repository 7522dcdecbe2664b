/*
 * Maps a stored number to anchor positions of the fill and handle, and pointer positions back to
 * that number. A press or drag becomes a fraction of the track in setFromPointer(), then goes
 * through setNormalizedValue() and setValue() to set(), which stores, moves the visuals and
 * notifies. Readers go through value(), which clamps again.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {
namespace {
// The result indexes the x (0) or y (1) component of the anchors.
int axisOf(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void Slider::awake() {
  Selectable::awake();
  onValueChanged.setOwner(this, "onValueChanged");
}

void Slider::onEnable() {
  Selectable::onEnable();
  // The described "value" field is value_ itself, so a value written that way has not passed
  // through set() and is first shown here.
  updateVisuals();
}

// ---- value ----------------------------------------------------------------------------

float Slider::clampValue(float v) const {
  // The limits may be given backwards, and std::clamp needs them in order. With minValue 10 and
  // maxValue 0 the range is 0..10, while normalizedValue() keeps the direction: 10 gives 0 and 0
  // gives 1.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return clampValue(value_); }
void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (std::abs(maxValue - minValue) < 1e-6f) return 0.0f;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  // Compares with the clamped value, not value_. If value_ is 5 and maxValue has dropped to 3,
  // setting 3 just tidies the stored number and no listener runs.
  if (v == value()) {
    value_ = v;
    return;
  }
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.invoke(v);
}

void Slider::updateVisuals() {
  int axis = axisOf(direction);
  float n = normalizedValue();
  bool rev = reversed(direction);
  // Only the slider's own axis is touched. At n = 0.25 the fill spans 0..0.25 with the handle at
  // 0.25; reversed, it spans 0.75..1 with the handle at 0.75.
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin[axis] = rev ? 1 - n : 0;
    fill->anchorMax[axis] = rev ? 1 : n;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = rev ? 1 - n : n;
}

// ---- pointer --------------------------------------------------------------------------

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (e.button != PointerButton::Left || !isInteractable()) return;
  // Cleared first, so that a press beside the handle brings it to the pointer. A press on the
  // handle stores where it was taken and leaves the value alone, so the handle does not jump.
  grabOffset_ = vec2(0);
  RectTransform* handle = handleRect.get();
  if (handle && handle->containsScreenPoint(e.position)) grabOffset_ = handle->screenToLocal(e.position);
  else setFromPointer(e.position);
}

void Slider::onDrag(PointerEvent& e) {
  if (e.button != PointerButton::Left || !isInteractable()) return;
  setFromPointer(e.position);
}

void Slider::setFromPointer(vec2 screen) {
  // The anchors are fractions of the parent's rectangle, so the handle's parent is the track, then
  // the fill's parent, then the slider itself.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect.get(); h && h->gameObject().transform().parent())
    track = RectTransform::of(h->gameObject().transform().parent()->gameObject());
  if (!track)
    if (RectTransform* f = fillRect.get(); f && f->gameObject().transform().parent())
      track = RectTransform::of(f->gameObject().transform().parent()->gameObject());
  if (!track) track = RectTransform::of(gameObject());
  if (!track) return;
  int axis = axisOf(direction);
  Rect r = track->rect();
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  vec2 local = track->screenToLocal(screen) - grabOffset_;
  // Measured from the track's low edge: with r.x = -100, width 200 and local.x = -50, n is 0.25.
  // Positions past the ends are clamped by setNormalizedValue().
  float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
  setNormalizedValue(reversed(direction) ? 1 - n : n);
}

// ---- description ----------------------------------------------------------------------

void describe_Slider() {
  describeEnum<SliderDirection>("SliderDirection",
                                {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  describe<Slider>("Slider")
      .base<Selectable>()
      .field<&Slider::fillRect>("fillRect")
      .field<&Slider::handleRect>("handleRect")
      .field<&Slider::direction>("direction")
      .field<&Slider::minValue>("minValue")
      .field<&Slider::maxValue>("maxValue")
      .field<&Slider::wholeNumbers>("wholeNumbers")
      .field<&Slider::value_>("value")
      .field<&Slider::onValueChanged>("onValueChanged");
}

}  // namespace orca
