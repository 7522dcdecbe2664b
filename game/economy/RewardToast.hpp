// A popup that tells the player a reward was paid (the double-coins popup): it closes on its
// button, or by itself after `seconds` of real time, since it also opens over end-of-level
// popups that leave the game's time stopped.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class RewardToast : public orca::Component {
 public:
  float seconds = 3;

  void onEnable() override;

  // Bound to its close button.
  void Close();
  // Waits `seconds` of real time, then closes.
  orca::Co CloseLater();
};

void describe_RewardToast();

}  // namespace game
