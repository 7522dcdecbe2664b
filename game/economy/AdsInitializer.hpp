// The advertising bootstrap: when it wakes it takes the game's advertising identifier from the
// settings ("ads.game_id") and initialises the advertising service, unless the service is
// already initialised or not supported here. Test adverts are asked for when `_testMode` is
// set or the settings ask for them ("ads.test_mode"): live adverts need both to allow them.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/services/ads/advert_service.hpp"

namespace game {

class AdsInitializer : public orca::Component, public orca::AdvertInitListener {
 public:
  bool _testMode = true;
  std::string _gameId;

  void awake() override;

  // Initialises the service with `_gameId`, once per run.
  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(orca::AdvertInitError error, std::string message) override;

 private:
  bool testMode() const;
};

void describe_AdsInitializer();

}  // namespace game
