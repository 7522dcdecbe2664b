// A push button: a click on it (pointer down and up on it without a drag) runs its listeners,
// while it is interactable.
#pragma once
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void awake() override;
  void onPointerClick(PointerEvent& e) override;

  // Clicks it from code, as the pointer would; nothing happens while it is not interactable.
  void press();
};

}  // namespace orca
