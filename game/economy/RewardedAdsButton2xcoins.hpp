// The double-coins rewarded video: shows the "Rewarded_Android" video and, when it has been
// watched to the end, adds the reward being doubled ("reward", which the level's reward panel
// writes when it offers the video) to "Coins" and opens its popup. With no such reward saved
// it pays the standard 100, so a double offer never pays nothing.
#pragma once
#include "game/economy/RewardedAdButton.hpp"

namespace game {

class RewardedAdsButton2xcoins : public RewardedAdButton {
 public:
  orca::Ref<orca::GameObject> coin2xpop;

  // The coins a completed video pays: "reward" when it holds a positive amount, else 100.
  static int doubledReward();

 protected:
  void reward() override;
};

void describe_RewardedAdsButton2xcoins();

}  // namespace game
