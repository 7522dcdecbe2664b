// The interstitial advert: loads nothing until asked; a request (`OnAdLoaded`, which the
// menu's exit button calls) shows the "Interstitial_Android" placement, and when nothing is
// loaded the show failure loads one, whose completed load shows it at once.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/services/ads/advert_service.hpp"

namespace game {

class InterstitialAdExample : public orca::Component,
                              public orca::AdvertLoadListener,
                              public orca::AdvertShowListener {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";

  // Logs and asks the service to load the placement.
  void LoadAd();
  // Logs and asks the service to show the placement.
  void ShowAd();

  // A request, or a completed load: shows the interstitial (the placement named is not used).
  void OnAdLoaded(std::string placement) override;
  void OnAdFailedToLoad(std::string placement, orca::AdvertLoadError error, std::string message) override;
  void OnAdShowFailure(std::string placement, orca::AdvertShowError error, std::string message) override;
  void OnAdShowStart(std::string placement) override;
  void OnAdShowClick(std::string placement) override;
  void OnAdShowComplete(std::string placement, orca::AdvertCompletion state) override;
};

void describe_InterstitialAdExample();

}  // namespace game
