// Shows or hides the sit-in button from two buttons of its own.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class ControlsShift : public orca::Component {
 public:
  orca::Ref<orca::Button> SitIn;

  void ShowButton();
  void HideButton();
};

void describe_ControlsShift();

}  // namespace game
