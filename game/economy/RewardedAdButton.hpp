// What the two rewarded-video buttons share: loading their placement when they wake and after
// every failure, showing it on request, and paying their reward when a show of their own
// placement was watched to the end. Each button says what its reward is.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/ads/advert_service.hpp"

namespace game {

class RewardedAdButton : public orca::Component, public orca::AdvertLoadListener, public orca::AdvertShowListener {
 public:
  std::string _androidAdUnitId = "Rewarded_Android";

  void awake() override;

  // Logs and asks the service to load the placement.
  void LoadAd();
  // Asks the service to show the placement, loaded or not; a show that cannot happen comes
  // back as a show failure.
  void ShowAd();

  void OnAdLoaded(std::string placement) override;
  void OnAdFailedToLoad(std::string placement, orca::AdvertLoadError error, std::string message) override;
  void OnAdShowFailure(std::string placement, orca::AdvertShowError error, std::string message) override;
  void OnAdShowStart(std::string placement) override;
  void OnAdShowClick(std::string placement) override;
  void OnAdShowComplete(std::string placement, orca::AdvertCompletion state) override;

 protected:
  // Pays for a video of this placement watched to the end.
  virtual void reward() = 0;
};

// The operations both buttons offer to scene files and messages, by name.
template <class T>
orca::Describe<T>& describeRewardedAdButtonOps(orca::Describe<T>& d) {
  return d.op("LoadAd", &RewardedAdButton::LoadAd)
      .op("ShowAd", &RewardedAdButton::ShowAd)
      .op("OnAdLoaded", &RewardedAdButton::OnAdLoaded)
      .op("OnAdShowStart", &RewardedAdButton::OnAdShowStart)
      .op("OnAdShowClick", &RewardedAdButton::OnAdShowClick);
}

}  // namespace game
