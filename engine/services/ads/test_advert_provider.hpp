// The advert service without a network: a local provider of test adverts. Loads complete after
// a set delay, a shown advert runs for a set time and can be skipped or clicked, the banner is
// a strip at its position. Fill, latency and failures are settings, so tests and scenarios can
// make any step fail. Timing is on real time: adverts run while the game is paused.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/services/ads/advert_service.hpp"
#include "engine/services/ads/weak_listener.hpp"

namespace orca {

class Settings;

struct TestAdvertSettings {
  bool supported = true;
  float initSeconds = 0.1f;   // initialisation takes this long
  float loadSeconds = 0.5f;   // each load takes this long
  float fill = 1.0f;          // chance 0..1 that a load finds an advert; else NO_FILL
  float videoSeconds = 5.0f;  // a shown advert completes after this long unless skipped
  // Forced failures: every initialisation, load or show fails this way.
  std::optional<AdvertInitError> initFailure;
  std::optional<AdvertLoadError> loadFailure;
  std::optional<AdvertShowError> showFailure;

  // From the "ads.test" settings; absent keys keep the values above, bad ones are logged.
  static TestAdvertSettings from(const Settings& settings);
};

class TestAdvertProvider : public AdvertService {
 public:
  explicit TestAdvertProvider(TestAdvertSettings settings = {});

  void initialize(const std::string& gameId, bool testMode, AdvertInitListener* listener) override;
  bool isInitialized() const override { return init_ == Init::Ready; }
  bool isSupported() const override { return settings_.supported; }
  void load(const std::string& placement, AdvertLoadListener* listener) override;
  void show(const std::string& placement, AdvertShowListener* listener) override;
  void setBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void showBanner(const std::string& placement) override;
  void hideBanner() override;

  // The advert on screen, for the card and for tests.
  struct Showing {
    std::string placement;
    double startedAt = 0;  // real time
    float seconds = 0;     // its full length
  };
  const std::optional<Showing>& showing() const { return showing_; }
  float secondsLeft() const;
  // The player's buttons on the card.
  void skip();
  void click();

  bool bannerVisible() const { return bannerShown_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  const std::string& bannerPlacement() const { return bannerPlacement_; }
  bool loaded(const std::string& placement) const;
  TestAdvertSettings& settings() { return settings_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

  void afterUpdate() override;

 private:
  enum class Init { None, Running, Ready, Failed };
  struct Event {
    double due;
    uint64_t order;
    std::function<void()> fire;
  };
  void at(double due, std::function<void()> fire);
  void finishInit(WeakListener<AdvertInitListener> listener);
  void finishLoad(const std::string& placement, WeakListener<AdvertLoadListener> listener);
  void failShow(const std::string& placement, WeakListener<AdvertShowListener> listener, AdvertShowError e,
                std::string message);
  void end(AdvertCompletion how);
  double now() const;

  TestAdvertSettings settings_;
  Init init_ = Init::None;
  double initDue_ = 0;
  std::string gameId_;
  bool testMode_ = false;
  std::map<std::string, bool, std::less<>> loaded_;
  std::optional<Showing> showing_;
  WeakListener<AdvertShowListener> showListener_;
  BannerPosition bannerPosition_ = BannerPosition::BOTTOM_CENTER;
  std::string bannerPlacement_;
  bool bannerWanted_ = false;
  bool bannerShown_ = false;
  std::vector<Event> events_;
  uint64_t order_ = 0;
};

}  // namespace orca
