/*
 * Adds the fixed kRewardCoins, without multiplying an earlier reward, then turns its button off
 * against a second press.
 */
#include "game/economy/reward2x.hpp"

#include "engine/reflect/describe.hpp"
#include "game/economy/coins.hpp"

namespace game {

void reward2x::x2btn() {
  addCoins(kRewardCoins);
  xbtn->interactable = false;
}

void describe_reward2x() {
  orca::describe<reward2x>("reward2x").field<&reward2x::xbtn>("xbtn").op("x2btn", &reward2x::x2btn);
}

}  // namespace game
