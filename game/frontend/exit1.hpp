// Closes a popup that paused the game: deactivates its own object and runs time again.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class exit1 : public orca::Component {
 public:
  // Bound to the popup's close button.
  void exitt();
};

void describe_exit1();

}  // namespace game
