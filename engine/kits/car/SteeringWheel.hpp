// An on-screen steering wheel: turned by dragging around its centre, it publishes its turn as
// the virtual axis "SteeringWheel" (-1 full left .. 1 full right) and springs back to the middle
// when let go.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"

namespace orca {

class SteeringWheel : public Component,
                      public PointerDownHandler,
                      public DragHandler,
                      public PointerUpHandler {
 public:
  float maxAngle = 180.0f;     // degrees of wheel turn for a full lock
  float returnSpeed = 360.0f;  // degrees per second back to the middle once released
  float angle = 0;             // read-only: the turn, positive clockwise

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onPointerDown(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;

  float value() const { return maxAngle > 0 ? angle / maxAngle : 0.0f; }

 private:
  float pointerAngle(vec2 screen) const;
  void show();
  bool held_ = false;
  float last_ = 0;
  bool registered_ = false;
};

void describe_SteeringWheel();

}  // namespace orca
