// An on-screen driving button: holds its key down (W, A, S, D, Space) while a finger or the
// mouse presses it, so cars and boats read the same keys from touch as from a keyboard.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/input/key_code.hpp"
#include "engine/ui/pointer_event.hpp"

namespace orca {

class CarButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  KeyCode key = KeyCode::None;

  void onDisable() override;
  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;

  bool held() const { return held_; }

 private:
  bool held_ = false;
};

void describe_CarButton();

}  // namespace orca
