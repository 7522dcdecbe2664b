/*
 * Runs an interstitial advert as a cycle driven by the service's callbacks. A show that fails
 * leads to a load, and a finished load leads back to a show, so one request can end in an advert
 * even when none was ready. The component passes itself as listener to both calls, which is what
 * closes the cycle.
 */
#include "game/economy/InterstitialAdExample.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/economy/coins.hpp"

namespace game {

void InterstitialAdExample::LoadAd() {
  orca::log("Loading Ad: " + _androidAdUnitId);
  advertService().load(_androidAdUnitId, this);
}

void InterstitialAdExample::ShowAd() {
  orca::log("Showing Ad: " + _androidAdUnitId);
  advertService().show(_androidAdUnitId, this);
}

// Serves both as the load callback and as the entry point for a request, so the placement argument
// is ignored and `_androidAdUnitId` is shown.
void InterstitialAdExample::OnAdLoaded(std::string) { ShowAd(); }

void InterstitialAdExample::OnAdFailedToLoad(std::string placement, orca::AdvertLoadError error,
                                             std::string message) {
  orca::log("Error loading Ad Unit: " + placement + " - " + orca::name(error) + " - " + message);
  LoadAd();
}

void InterstitialAdExample::OnAdShowFailure(std::string placement, orca::AdvertShowError error,
                                            std::string message) {
  orca::log("Error showing Ad Unit " + placement + ": " + orca::name(error) + " - " + message);
  // The finished load calls `OnAdLoaded`, which tries the show again.
  LoadAd();
}

void InterstitialAdExample::OnAdShowStart(std::string) {}

void InterstitialAdExample::OnAdShowClick(std::string) {}

void InterstitialAdExample::OnAdShowComplete(std::string, orca::AdvertCompletion) {}

void describe_InterstitialAdExample() {
  using I = InterstitialAdExample;
  orca::describe<I>("InterstitialAdExample")
      .field<&I::_androidAdUnitId>("_androidAdUnitId")
      .op("LoadAd", &I::LoadAd)
      .op("ShowAd", &I::ShowAd)
      .op("OnAdLoaded", &I::OnAdLoaded)
      .op("OnAdShowStart", &I::OnAdShowStart)
      .op("OnAdShowClick", &I::OnAdShowClick);
}

}  // namespace game
