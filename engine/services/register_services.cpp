/*
 * Calls the describe function of each service type in turn; a new service's describe function has
 * to be included and called here to be registered along with the others.
 */
#include "engine/services/register_services.hpp"

#include "engine/services/ads/advert_service.hpp"
#include "engine/services/ads/test_advert_control.hpp"
#include "engine/services/daily_reward_panel.hpp"
#include "engine/services/drunk_effect.hpp"
#include "engine/services/easing.hpp"
#include "engine/services/scene_fader.hpp"
#include "engine/services/screen_fader.hpp"

namespace orca {

void registerServices() {
  describe_Adverts();
  describe_DailyRewardPanel();
  describe_DrunkEffect();
  describe_Ease();
  describe_SceneFader();
  describe_ScreenFader();
  describe_TestAdvertControl();
}

}  // namespace orca
