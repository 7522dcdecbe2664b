// The main menu's buttons: play (opens the cross-promotion panel), rate us, more games, the
// privacy notice shown on the first start only, the exit confirmation, the two reward videos;
// and the banner advert, put on screen 2.5 seconds after the menu starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class InterstitialAdExample;
class RewardedAdsButton100coins;
class RewardedAdsButton2xcoins;

class menu : public orca::Component {
 public:
  orca::Ref<orca::GameObject> exitpopup;
  orca::Ref<game::InterstitialAdExample> intad;
  orca::Ref<game::RewardedAdsButton100coins> rew;
  orca::Ref<game::RewardedAdsButton2xcoins> coin2x;
  orca::Ref<orca::GameObject> crosspromo;
  orca::Ref<orca::GameObject> privacypop;

  void start() override;

  void play();
  void rateus();
  void Moregames();
  void privacylink();
  void privacyclose();
  void exit();
  void exityes();
  void exitno();
  void givereward();
  void givereward2x();

  // Waits a second of game time, then hides the exit popup.
  orca::Co closeexit();
  // Waits 2.5 seconds of game time, then shows the banner "Banner_Android".
  orca::Co ShowBannerWhenReady();
};

void describe_menu();

}  // namespace game
