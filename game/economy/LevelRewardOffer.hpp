// The level-complete reward panel's offer: when the panel opens it saves the level's reward
// under "reward", the amount the double-coins video then adds, so watching the video doubles
// what the claim pays.
#pragma once
#include "engine/core/engine.hpp"
#include "game/economy/coins.hpp"

namespace game {

class LevelRewardOffer : public orca::Component {
 public:
  int amount = kRewardCoins;

  void onEnable() override;
};

void describe_LevelRewardOffer();

}  // namespace game
