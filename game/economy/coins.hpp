// The coin balance ("Coins") as every reward pays into it, and the advertising service as the
// economy's components reach it.
#pragma once
#include <string>

#include "engine/services/ads/advert_service.hpp"

namespace game {

// What a reward button, a rewarded video and the level's reward panel pay.
inline constexpr int kRewardCoins = 100;

// Reads "Coins" (0 when absent), adds `amount` and writes the sum back at once; returns it.
int addCoins(int amount);

// The engine's advertising service; a fault naming what is missing when the app set none up.
orca::AdvertService& advertService();

}  // namespace game
