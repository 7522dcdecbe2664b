// Holds a dog's "ispeeing" animation flag while the pointer is down on its own object, and
// sets it from a button through `onPress`.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class Canvas_Script : public orca::Component, public orca::PointerDownHandler, public orca::PointerUpHandler {
 public:
  orca::Ref<orca::Animator> dogAnim;

  void onPointerDown(orca::PointerEvent& e) override;
  void onPointerUp(orca::PointerEvent& e) override;

  void onPress();
};

void describe_Canvas_Script();

}  // namespace game
