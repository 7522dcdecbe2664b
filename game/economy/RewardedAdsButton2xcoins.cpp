#include "game/economy/RewardedAdsButton2xcoins.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

// The loading, show and completion handling come with the advert components; until then a
// show request is only written to the log.
void RewardedAdsButton2xcoins::ShowAd() { orca::log("Showing Ad: " + _androidAdUnitId); }

void describe_RewardedAdsButton2xcoins() {
  orca::describe<RewardedAdsButton2xcoins>("RewardedAdsButton2xcoins")
      .field<&RewardedAdsButton2xcoins::_androidAdUnitId>("_androidAdUnitId")
      .field<&RewardedAdsButton2xcoins::coin2xpop>("coin2xpop")
      .op("ShowAd", &RewardedAdsButton2xcoins::ShowAd);
}

}  // namespace game
