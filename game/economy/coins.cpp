#include "game/economy/coins.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/prefs/prefs.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

int addCoins(int amount) {
  // Kept within what the saved whole number holds, rather than wrapping round to a debt.
  const int64_t sum = static_cast<int64_t>(orca::Prefs::getInt(keys::kCoins)) + amount;
  const int kept = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  orca::Prefs::setInt(keys::kCoins, kept);
  return kept;
}

orca::AdvertService& advertService() {
  orca::AdvertService* s = orca::Adverts::service();
  if (!s) throw std::runtime_error("no advertising service is set up");
  return *s;
}

}  // namespace game
