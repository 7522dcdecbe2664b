// A scroll bar: a value from 0 to 1 shown by the position of its handle, set by dragging the
// handle, pressing beside it, or from code. Its listeners hear every change.
#pragma once
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float size = 0.2f;       // the handle's share of the bar, 0..1
  int numberOfSteps = 0;   // 0 or 1: continuous
  UiEvent<float> onValueChanged;

  void awake() override;
  void onEnable() override;

  float value() const;
  // Sets the value (clamped to 0..1, stepped); the listeners run once when it changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);

  void onPointerDown(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;

 private:
  friend void describe_Scrollbar();
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  float valueAt(vec2 screen, float grab) const;
  float value_ = 0.0f;
  float grab_ = 0.5f;  // where along the handle it was taken, 0..1
};

}  // namespace orca
