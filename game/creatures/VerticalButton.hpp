// What the on-screen up and down buttons share: while the button is held, the player object
// moves along its own up axis (down: the opposite way) at `angle` units per second.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class VerticalButton : public orca::Component,
                       public orca::PointerDownHandler,
                       public orca::PointerUpHandler {
 public:
  orca::Ref<orca::GameObject> player;
  // The vertical speed in units per second.
  float angle = 0.0f;

  void onEnable() override;
  void start() override;
  void update() override;
  void onPointerDown(orca::PointerEvent& e) override;
  void onPointerUp(orca::PointerEvent& e) override;

  bool isPressed() const { return pointerDown; }

 protected:
  explicit VerticalButton(float direction) : direction_(direction) {}

 private:
  bool pointerDown = false;
  float direction_;
};

}  // namespace game
