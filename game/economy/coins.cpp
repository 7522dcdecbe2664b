#include "game/economy/coins.hpp"

#include <stdexcept>

#include "engine/prefs/prefs.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

int addCoins(int amount) {
  const int sum = orca::Prefs::getInt(keys::kCoins) + amount;
  orca::Prefs::setInt(keys::kCoins, sum);
  return sum;
}

orca::AdvertService& advertService() {
  orca::AdvertService* s = orca::Adverts::service();
  if (!s) throw std::runtime_error("no advertising service is set up");
  return *s;
}

}  // namespace game
