#include "game/economy/register_economy.hpp"

#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/economy/playertexturechange.hpp"

namespace game {

void register_economy() {
  describe_playertexturechange();
  describe_RewardedAdsButton2xcoins();
}

}  // namespace game
