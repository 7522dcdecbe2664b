// Hides the mouse pointer when it starts and keeps it locked to the window's centre every frame
// while the game runs. While a popup waits for a click (time stands still, or the level's game
// manager is not in play: its description before the start, its end) the pointer is free and
// shown, and it is locked again as soon as play goes on. The one owner of the pointer in a
// scene that holds it.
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
