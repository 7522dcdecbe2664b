// A slider: a value between a minimum and a maximum, shown by a fill and a handle, set by
// pressing or dragging along it or from code. Its listeners hear every change of the value.
#pragma once
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

class Slider : public Selectable, public DragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  void awake() override;
  void onEnable() override;

  // Always within the range (and whole when wholeNumbers is set).
  float value() const;
  // Sets the value; the listeners run once when it changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void onPointerDown(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;

 private:
  friend void describe_Slider();
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void setFromPointer(vec2 screen);
  float value_ = 0.0f;
  vec2 grabOffset_{0};
};

}  // namespace orca
