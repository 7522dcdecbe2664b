/*
 * Pays the fixed `kRewardCoins` for a completed video; loading, showing and the completion check
 * come from the base class.
 */
#include "game/economy/RewardedAdsButton100coins.hpp"

#include "game/economy/coins.hpp"

namespace game {

void RewardedAdsButton100coins::reward() { addCoins(kRewardCoins); }

void describe_RewardedAdsButton100coins() {
  auto d = orca::describe<RewardedAdsButton100coins>("RewardedAdsButton100coins");
  d.field<&RewardedAdsButton100coins::_androidAdUnitId>("_androidAdUnitId");
  describeRewardedAdButtonOps(d);
}

}  // namespace game
