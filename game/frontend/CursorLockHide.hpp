// Hides the mouse pointer when it starts and keeps it locked to the window's centre every frame.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class CursorLockHide : public orca::Component {
 public:
  void start() override;
  void update() override;
};

void describe_CursorLockHide();

}  // namespace game
