// Turns about its own vertical axis at `speed` degrees a second.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class rotate : public orca::Component {
 public:
  int speed = 0;

  void update() override;
};

void describe_rotate();

}  // namespace game
