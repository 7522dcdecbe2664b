/*
 * Keeps a value from 0 to 1 and shows it by moving the handle's anchors along its parent, the
 * track. set() is the path for changes from code and pointer alike: it clamps and rounds, updates
 * the handle, then notifies. Pointer input runs the layout backwards: valueAt() turns a screen
 * point into a value with the help of grab_, the point along the handle that onPointerDown()
 * stores.
 */
#include "engine/ui/scrollbar.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {
namespace {
int axisOf(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
RectTransform* trackOf(RectTransform* handle) {
  if (!handle || !handle->gameObject().transform().parent()) return nullptr;
  return RectTransform::of(handle->gameObject().transform().parent()->gameObject());
}
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void Scrollbar::awake() {
  Selectable::awake();
  onValueChanged.setOwner(this, "onValueChanged");
}

void Scrollbar::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

// ---- value ----------------------------------------------------------------------------

float Scrollbar::clampValue(float v) const {
  v = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps the values are quarters: 0.6 * 4 rounds to 2, giving 0.5. One step or fewer
  // leaves the value continuous.
  if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  return v;
}

// Clamped again on reading, so a stored number that didn't pass through set() still comes out in
// range and on a step.
float Scrollbar::value() const { return clampValue(value_); }
void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
  v = clampValue(v);
  bool changed = v != value();
  value_ = v;
  updateVisuals();
  // Comes last, so listeners find the value and the handle already updated.
  if (changed && notify) onValueChanged.invoke(v);
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  int axis = axisOf(direction);
  float s = std::clamp(size, 0.0f, 1.0f);
  // At value 0.5 and size 0.2 the handle spans 0.4 to 0.6; the remaining 1 - s is its travel.
  float lo = value() * (1 - s), hi = lo + s;
  if (reversed(direction)) std::tie(lo, hi) = std::pair(1 - hi, 1 - lo);
  handle->anchorMin[axis] = lo;
  handle->anchorMax[axis] = hi;
}

// ---- pointer --------------------------------------------------------------------------

float Scrollbar::valueAt(vec2 screen, float grab) const {
  RectTransform* track = trackOf(handleRect.get());
  if (!track) return value();
  int axis = axisOf(direction);
  Rect r = track->rect();
  float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return value();
  vec2 local = track->screenToLocal(screen);
  float p = ((axis == 0 ? local.x - r.x : local.y - r.y)) / length;
  if (reversed(direction)) p = 1 - p;
  float s = std::clamp(size, 0.0f, 1.0f);
  // A handle that fills the track has no travel, and the division below would be by zero.
  if (s >= 1) return value();
  // Undoes the placement in updateVisuals(): p 0.5, grab 0.5 and s 0.2 give 0.4 / 0.8 = 0.5. The
  // result may leave 0..1; set() clamps it.
  return (p - grab * s) / (1 - s);
}

void Scrollbar::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (e.button != PointerButton::Left || !isInteractable()) return;
  RectTransform* handle = handleRect.get();
  if (handle && handle->containsScreenPoint(e.position)) {
    // Taken by the handle: remember where along it, so a drag keeps that point under the pointer.
    Rect r = handle->rect();
    int axis = axisOf(direction);
    vec2 local = handle->screenToLocal(e.position);
    float len = axis == 0 ? r.width : r.height;
    float g = len > 0 ? ((axis == 0 ? local.x - r.x : local.y - r.y)) / len : 0.5f;
    // Measured from the low-value end, as valueAt() flips p for reversed bars.
    grab_ = reversed(direction) ? 1 - g : g;
    return;
  }
  // A press beside the handle centres it on the pointer, as far as the track's ends and the steps
  // allow.
  grab_ = 0.5f;
  setValue(valueAt(e.position, grab_));
}

void Scrollbar::onBeginDrag(PointerEvent&) {}

void Scrollbar::onDrag(PointerEvent& e) {
  if (e.button != PointerButton::Left || !isInteractable()) return;
  setValue(valueAt(e.position, grab_));
}

// ---- description ----------------------------------------------------------------------

void describe_Scrollbar() {
  describe<Scrollbar>("Scrollbar")
      .base<Selectable>()
      .field<&Scrollbar::handleRect>("handleRect")
      .field<&Scrollbar::direction>("direction")
      .field<&Scrollbar::value_>("value")
      .field<&Scrollbar::size>("size")
      .field<&Scrollbar::numberOfSteps>("numberOfSteps")
      .field<&Scrollbar::onValueChanged>("onValueChanged");
}

}  // namespace orca
