/*
 * Answers the main menu's buttons by showing or hiding panels, opening web pages and asking the
 * advert components for videos. start() prepares the screen and launches the delayed banner. The
 * two delayed actions, the banner and the closing of the exit popup, are coroutines that wait in
 * game time, so they depend on the clock running.
 */
#include "game/frontend/menu.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/ads/advert_service.hpp"
#include "engine/services/web_pages.hpp"
#include "game/economy/InterstitialAdExample.hpp"
#include "game/economy/RewardedAdsButton100coins.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

namespace {
// Takes the name of a setting, not an address; the address is looked up at each press.
void openPage(const char* setting) { orca::WebPages::open(orca::Settings::global().getString(setting)); }
orca::AdvertService& adverts() { return orca::must(orca::Adverts::service()); }
}  // namespace

void menu::start() {
  // A level stops the clock behind its pause and end popups. Returning from there with a scale of
  // 0 would hold up the waits below for ever.
  orca::engine().time.timeScale = 1.0f;
  orca::engine().screen.orientation = orca::ScreenOrientation::LandscapeLeft;
  // The flag is stored as soon as the notice is shown, not when it is closed, so quitting with the
  // notice still open does not bring it back.
  if (orca::Prefs::getInt(keys::kPp) == 0) {
    privacypop->setActive(true);
    orca::Prefs::setInt(keys::kPp, 1);
  }
  startSequence(ShowBannerWhenReady());
  // The banner is requested only after its 2.5 second wait, so the position is already set by
  // then.
  adverts().setBannerPosition(orca::BannerPosition::TOP_CENTER);
}

void menu::play() { crosspromo->setActive(true); }

void menu::rateus() { openPage("web.store_page"); }

void menu::Moregames() { openPage("web.more_games_page"); }

void menu::privacylink() { openPage("web.privacy_policy_page"); }

void menu::privacyclose() { privacypop->setActive(false); }

void menu::exit() {
  exitpopup->setActive(true);
  // Calls the interstitial's loaded handler directly, along with opening the popup.
  intad->OnAdLoaded("Interstitial_Android");
}

void menu::exityes() { orca::engine().quit(); }

void menu::exitno() { startSequence(closeexit()); }

orca::Co menu::closeexit() {
  co_await orca::waitSeconds(1.0f);
  exitpopup->setActive(false);
}

void menu::givereward() { rew->ShowAd(); }

void menu::givereward2x() {
  orca::log("show reward video");
  coin2x->ShowAd();
}

orca::Co menu::ShowBannerWhenReady() {
  co_await orca::waitSeconds(2.5f);
  adverts().showBanner("Banner_Android");
}

void describe_menu() {
  orca::describe<menu>("menu")
      .field<&menu::exitpopup>("exitpopup")
      .field<&menu::intad>("intad")
      .field<&menu::rew>("rew")
      .field<&menu::coin2x>("coin2x")
      .field<&menu::crosspromo>("crosspromo")
      .field<&menu::privacypop>("privacypop")
      .op("play", &menu::play)
      .op("rateus", &menu::rateus)
      .op("Moregames", &menu::Moregames)
      .op("privacylink", &menu::privacylink)
      .op("privacyclose", &menu::privacyclose)
      .op("exit", &menu::exit)
      .op("exityes", &menu::exityes)
      .op("exitno", &menu::exitno)
      .op("closeexit", &menu::closeexit)
      .op("givereward", &menu::givereward)
      .op("givereward2x", &menu::givereward2x)
      .op("ShowBannerWhenReady", &menu::ShowBannerWhenReady);
}

}  // namespace game
