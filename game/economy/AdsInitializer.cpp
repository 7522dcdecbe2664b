/*
 * Starts the advertising service as soon as the component wakes, and logs how that ended. The
 * identifier is read from the settings first, then handed over with the test-mode choice and this
 * object as listener, so the outcome comes back through the two callbacks.
 */
#include "game/economy/AdsInitializer.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
constexpr const char* kGameIdSetting = "ads.game_id";
constexpr const char* kTestModeSetting = "ads.test_mode";
}  // namespace

void AdsInitializer::awake() {
  // Replaces any identifier a scene has set in the field.
  _gameId = orca::Settings::global().getString(kGameIdSetting);
  InitializeAds();
}

void AdsInitializer::InitializeAds() {
  orca::AdvertService* service = orca::Adverts::service();
  if (!service || service->isInitialized() || !service->isSupported()) return;
  service->initialize(_gameId, testMode(), this);
}

void AdsInitializer::OnInitializationComplete() { orca::log("Advertising initialization complete."); }

void AdsInitializer::OnInitializationFailed(orca::AdvertInitError error, std::string message) {
  orca::log(std::string("Advertising initialization failed: ") + orca::name(error) + " - " + message);
}

bool AdsInitializer::testMode() const {
  const orca::Settings& s = orca::Settings::global();
  // Either source is enough to ask for test adverts. With `_testMode` false, a missing setting
  // gives live adverts, and a setting of true gives test ones.
  return _testMode || (s.has(kTestModeSetting) && s.getBool(kTestModeSetting, true));
}

void describe_AdsInitializer() {
  orca::describe<AdsInitializer>("AdsInitializer")
      .field<&AdsInitializer::_testMode>("_testMode")
      .field<&AdsInitializer::_gameId>("_gameId")
      .op("InitializeAds", &AdsInitializer::InitializeAds)
      .op("OnInitializationComplete", &AdsInitializer::OnInitializationComplete);
}

}  // namespace game
