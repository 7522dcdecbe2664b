// A control held down: `onDown` runs when the pointer (or a touch) presses it and `onUp` when it
// lets go, for on-screen buttons that act while held (a hold in a gym routine, a pedal).
#pragma once
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

class HoldButton : public Selectable {
 public:
  UiEvent<> onDown;
  UiEvent<> onUp;

  void awake() override;
  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;

  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace orca
