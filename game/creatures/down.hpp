// The on-screen down button: moves the player down along its own up axis while held.
#pragma once
#include "game/creatures/VerticalButton.hpp"

namespace game {

class down : public VerticalButton {
 public:
  down() : VerticalButton(-1.0f) {}
};

void describe_down();

}  // namespace game
