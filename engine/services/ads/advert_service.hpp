// The advertising service as the game sees it: initialise with a game identifier, load and
// show placements, put a banner on screen. Every answer comes back through a listener, later,
// on the main thread, between frame updates and timed sequences; never from inside the call
// that asked. A listener that is a component is held weakly: once it is removed its callbacks
// are dropped, and a fault inside one is logged and ends that callback only.
#pragma once
#include <string>

#include "engine/core/system.hpp"

namespace orca {

// How a shown advert ended, and what went wrong; numbers are fixed.
enum class AdvertCompletion { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };
enum class AdvertLoadError { INITIALIZE_FAILED = 0, INTERNAL_ERROR = 1, INVALID_ARGUMENT = 2, NO_FILL = 3, TIMEOUT = 4, UNKNOWN = 5 };
enum class AdvertShowError {
  NOT_INITIALIZED = 0,
  NOT_READY = 1,
  VIDEO_PLAYER_ERROR = 2,
  INVALID_ARGUMENT = 3,
  NO_CONNECTION = 4,
  ALREADY_SHOWING = 5,
  INTERNAL_ERROR = 6,
  UNKNOWN = 7,
};
enum class AdvertInitError { INTERNAL_ERROR = 0, INVALID_ARGUMENT = 1, UNKNOWN = 2 };
enum class BannerPosition { TOP_LEFT = 0, TOP_CENTER = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 3, BOTTOM_CENTER = 4, BOTTOM_RIGHT = 5, CENTER = 6 };

// Member names, as logs print them.
const char* name(AdvertCompletion v);
const char* name(AdvertLoadError v);
const char* name(AdvertShowError v);
const char* name(AdvertInitError v);
const char* name(BannerPosition v);

class AdvertInitListener {
 public:
  virtual ~AdvertInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdvertInitError error, std::string message) = 0;
};

class AdvertLoadListener {
 public:
  virtual ~AdvertLoadListener() = default;
  virtual void OnAdLoaded(std::string placement) = 0;
  virtual void OnAdFailedToLoad(std::string placement, AdvertLoadError error, std::string message) = 0;
};

class AdvertShowListener {
 public:
  virtual ~AdvertShowListener() = default;
  virtual void OnAdShowFailure(std::string placement, AdvertShowError error, std::string message) = 0;
  virtual void OnAdShowStart(std::string placement) = 0;
  virtual void OnAdShowClick(std::string placement) = 0;
  virtual void OnAdShowComplete(std::string placement, AdvertCompletion state) = 0;
};

// The service. The engine holds one as a backend (`Adverts::service()`).
class AdvertService : public System {
 public:
  virtual void initialize(const std::string& gameId, bool testMode, AdvertInitListener* listener) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isSupported() const = 0;
  virtual void load(const std::string& placement, AdvertLoadListener* listener) = 0;
  virtual void show(const std::string& placement, AdvertShowListener* listener) = 0;
  virtual void setBannerPosition(BannerPosition position) = 0;
  virtual void showBanner(const std::string& placement) = 0;
  virtual void hideBanner() = 0;
};

// Game code's way in: the engine's advert service (adds nothing, never null once the app has
// set the engine up; null in bare test engines that did not add one).
struct Adverts {
  static AdvertService* service();
};

void describe_Adverts();

}  // namespace orca
