// Hides the player's on-screen controls when it starts (a screen that needs the whole display).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class forbtnslidercheck : public orca::Component {
 public:
  void start() override;
};

void describe_forbtnslidercheck();

}  // namespace game
