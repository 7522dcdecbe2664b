// The double-coins rewarded video button: shows the "Rewarded_Android" video and, when it has
// been watched to the end, adds the value of "reward" to "Coins" and opens its popup.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class RewardedAdsButton2xcoins : public orca::Component {
 public:
  std::string _androidAdUnitId = "Rewarded_Android";
  orca::Ref<orca::GameObject> coin2xpop;

  // Asks the advertising service to show the placement.
  void ShowAd();
};

void describe_RewardedAdsButton2xcoins();

}  // namespace game
