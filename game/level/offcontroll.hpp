// Hides the player's on-screen controls once, when it starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class offcontroll : public orca::Component {
 public:
  void start() override;
};

void describe_offcontroll();

}  // namespace game
