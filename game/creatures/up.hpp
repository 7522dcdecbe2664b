// The on-screen up button: moves the player up along its own up axis while held.
#pragma once
#include "game/creatures/VerticalButton.hpp"

namespace game {

class up : public VerticalButton {
 public:
  up() : VerticalButton(1.0f) {}
};

void describe_up();

}  // namespace game
