/*
 * Registers the advert provider, the daily rewards and the fader template in one call at startup.
 */
#include "engine/services/services_setup.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/scene/templates.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/ads/test_advert_view.hpp"
#include "engine/services/daily_rewards.hpp"
#include "engine/services/screen_fader.hpp"

namespace orca {

void addServices(Engine& engine, const Settings& settings, bool window) {
  // The downcast holds because the object registered under the interface is the one made here.
  auto* ads = static_cast<TestAdvertProvider*>(
      engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>(TestAdvertSettings::from(settings))));
  // Needs the provider made above, which it takes by reference.
  if (window) TestAdvertView::create(*ads);
  DailyRewards::setGlobal(std::make_unique<DailyRewards>(DailyRewardsConfig::from(settings)));
  Templates::addText(ScreenFader::kTemplate, ScreenFader::templateText(), "built-in ScreenFader template");
}

}  // namespace orca
