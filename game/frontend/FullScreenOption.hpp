// F5 switches between full screen at the display's resolution and a 1280 × 720 window.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class FullScreenOption : public orca::Component {
 public:
  void update() override;
};

void describe_FullScreenOption();

}  // namespace game
