// The opacity of an on-screen control when idle and when pressed.
#pragma once

#include "engine/core/engine.hpp"

namespace game {

class AlphaControll : public orca::Component {
 public:
  float idleAlpha = 0.5f;
  float pressedAlpha = 1.0f;
};

void describe_AlphaControll();

}  // namespace game
