// Closes the popup it sits on: its button deactivates the component's own object.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class exit : public orca::Component {
 public:
  // Bound to the popup's close button.
  void exitt();
};

void describe_exit();

}  // namespace game
