/*
 * Pays first, so the new balance is already saved through addCoins when the popup closes and the
 * button stops taking presses.
 */
#include "game/economy/claimbtn.hpp"

#include "engine/reflect/describe.hpp"
#include "game/economy/coins.hpp"

namespace game {

void claimbtn::rewardclaim() {
  addCoins(kRewardCoins);
  rewardpopup->setActive(false);
  xbtn->interactable = false;
}

void describe_claimbtn() {
  orca::describe<claimbtn>("claimbtn")
      .field<&claimbtn::rewardpopup>("rewardpopup")
      .field<&claimbtn::xbtn>("xbtn")
      .op("rewardclaim", &claimbtn::rewardclaim);
}

}  // namespace game
