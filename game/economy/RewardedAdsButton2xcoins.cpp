/*
 * Pays the saved level reward for a completed video and then opens a popup. The amount is read
 * when the video completes, not when it starts.
 */
#include "game/economy/RewardedAdsButton2xcoins.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/economy/coins.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void RewardedAdsButton2xcoins::reward() {
  addCoins(doubledReward());
  coin2xpop->setActive(true);
}

int RewardedAdsButton2xcoins::doubledReward() {
  const int saved = orca::Prefs::getInt(keys::kReward);
  // A saved 40 pays 40; zero or a negative value falls through to `kRewardCoins`.
  if (saved > 0) return saved;
  orca::log("Double coins: no positive \"reward\" saved; paying " + std::to_string(kRewardCoins));
  return kRewardCoins;
}

void describe_RewardedAdsButton2xcoins() {
  auto d = orca::describe<RewardedAdsButton2xcoins>("RewardedAdsButton2xcoins");
  d.field<&RewardedAdsButton2xcoins::_androidAdUnitId>("_androidAdUnitId")
      .field<&RewardedAdsButton2xcoins::coin2xpop>("coin2xpop");
  describeRewardedAdButtonOps(d);
}

}  // namespace game
