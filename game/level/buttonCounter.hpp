// Counts the clicks of a button and puts the button away after the second.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class buttonCounter : public orca::Component {
 public:
  orca::Ref<orca::GameObject> button;
  int counter = 0;

  void update() override;

  void ButtonClick();
};

void describe_buttonCounter();

}  // namespace game
