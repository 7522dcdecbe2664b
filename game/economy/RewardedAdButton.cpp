/*
 * Carries a rewarded video from loading to payment, leaving the amount to the derived class.
 * Waking loads the placement, and a failed load or show asks for it again. Only the completion
 * callback leads to `reward`.
 */
#include "game/economy/RewardedAdButton.hpp"

#include "engine/core/log.hpp"
#include "game/economy/coins.hpp"

namespace game {

void RewardedAdButton::awake() { LoadAd(); }

void RewardedAdButton::LoadAd() {
  orca::log("Loading Ad: " + _androidAdUnitId);
  advertService().load(_androidAdUnitId, this);
}

void RewardedAdButton::ShowAd() { advertService().show(_androidAdUnitId, this); }

// Only logs: a finished load waits for a `ShowAd` request.
void RewardedAdButton::OnAdLoaded(std::string placement) { orca::log("Ad Loaded: " + placement); }

void RewardedAdButton::OnAdFailedToLoad(std::string placement, orca::AdvertLoadError error, std::string message) {
  orca::log("Error loading Ad Unit " + placement + ": " + orca::name(error) + " - " + message);
  LoadAd();
}

void RewardedAdButton::OnAdShowFailure(std::string placement, orca::AdvertShowError error, std::string message) {
  orca::log("Error showing Ad Unit " + placement + ": " + orca::name(error) + " - " + message);
  LoadAd();
}

void RewardedAdButton::OnAdShowStart(std::string) {}

void RewardedAdButton::OnAdShowClick(std::string) {}

void RewardedAdButton::OnAdShowComplete(std::string placement, orca::AdvertCompletion state) {
  // Pays only for this button's placement and only for the `COMPLETED` state; a show that ended in
  // another way earns nothing.
  if (placement != _androidAdUnitId || state != orca::AdvertCompletion::COMPLETED) return;
  orca::log("Rewarded Ad Completed");
  reward();
}

}  // namespace game
