#include "engine/services/services_setup.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/daily_rewards.hpp"

namespace orca {

void addServices(Engine& engine, const Settings& settings, bool window) {
  (void)window;
  engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>(TestAdvertSettings::from(settings)));
  DailyRewards::setGlobal(std::make_unique<DailyRewards>(DailyRewardsConfig::from(settings)));
}

}  // namespace orca
