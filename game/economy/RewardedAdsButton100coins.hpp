// The 100-coin rewarded video: shows the "Rewarded_Android" video and, when it has been
// watched to the end, adds 100 to "Coins". The menu's reward button shows it.
#pragma once
#include "game/economy/RewardedAdButton.hpp"

namespace game {

class RewardedAdsButton100coins : public RewardedAdButton {
 protected:
  void reward() override;
};

void describe_RewardedAdsButton100coins();

}  // namespace game
