/*
 * Saves the panel's `amount` on every opening, so a later reader of the saved reward finds the
 * value of the panel opened last.
 */
#include "game/economy/LevelRewardOffer.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void LevelRewardOffer::onEnable() { orca::Prefs::setInt(keys::kReward, amount); }

void describe_LevelRewardOffer() {
  orca::describe<LevelRewardOffer>("LevelRewardOffer").field<&LevelRewardOffer::amount>("amount");
}

}  // namespace game
