#include "game/economy/RewardedAdsButton2xcoins.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

// Showing, loading and the reward on completion come with the advert components; until then
// a show request does nothing.
void RewardedAdsButton2xcoins::ShowAd() {}

void describe_RewardedAdsButton2xcoins() {
  orca::describe<RewardedAdsButton2xcoins>("RewardedAdsButton2xcoins")
      .field<&RewardedAdsButton2xcoins::_androidAdUnitId>("_androidAdUnitId")
      .field<&RewardedAdsButton2xcoins::coin2xpop>("coin2xpop")
      .op("ShowAd", &RewardedAdsButton2xcoins::ShowAd);
}

}  // namespace game
