// Keeps the player's on-screen controls hidden from the moment it starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class controloff : public orca::Component {
 public:
  void start() override;
  void update() override;
};

void describe_controloff();

}  // namespace game
