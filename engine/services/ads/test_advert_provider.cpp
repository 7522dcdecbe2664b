/*
 * Runs initialisation, loads, shows and the banner on one queue of timed events. A request checks
 * the state and queues its answer through at(); afterUpdate() fires what has come due, so no
 * listener is called from inside a request. A finished load marks its placement as loaded and a
 * show uses that mark up. One advert at a time sits in showing_, with its listener beside it,
 * until end() clears both.
 */
#include "engine/services/ads/test_advert_provider.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace orca {
namespace {
constexpr double kEpsilon = 1e-6;  // summed frame deltas may fall a hair short of a due time
}

TestAdvertProvider::TestAdvertProvider(TestAdvertSettings settings) : settings_(std::move(settings)) {}

void TestAdvertProvider::initialize(const std::string& gameId, bool testMode, AdvertInitListener* listener) {
  // A call made while initialisation runs or after it succeeded is ignored and its listener hears
  // nothing; after a failure a new attempt may start.
  if (init_ == Init::Running || init_ == Init::Ready) return;
  gameId_ = gameId;
  testMode_ = testMode;
  init_ = Init::Running;
  // Kept in a field so that loads and banners asked for meanwhile can be timed from the end of
  // initialisation.
  initDue_ = now() + settings_.initSeconds;
  at(initDue_, [this, l = WeakListener<AdvertInitListener>(listener)] { finishInit(l); });
}

void TestAdvertProvider::finishInit(WeakListener<AdvertInitListener> listener) {
  // A forced failure wins over the real checks, then lack of support, then an empty game
  // identifier.
  std::optional<AdvertInitError> error = settings_.initFailure;
  std::string message = error ? "Test failure" : "";
  if (!error && !settings_.supported) {
    error = AdvertInitError::INTERNAL_ERROR;
    message = "Adverts are not supported here";
  } else if (!error && gameId_.empty()) {
    error = AdvertInitError::INVALID_ARGUMENT;
    message = "No game identifier given";
  }
  // Set before the listener is called, so a load or show made from the callback already sees the
  // new state.
  init_ = error ? Init::Failed : Init::Ready;
  if (error) {
    listener.call("OnInitializationFailed", [&](AdvertInitListener& l) { l.OnInitializationFailed(*error, message); });
    return;
  }
  listener.call("OnInitializationComplete", [](AdvertInitListener& l) { l.OnInitializationComplete(); });
}

void TestAdvertProvider::load(const std::string& placement, AdvertLoadListener* listener) {
  WeakListener<AdvertLoadListener> l(listener);
  // Captures copies, because the event fires after load() has returned.
  auto fail = [this, placement, l](AdvertLoadError e, std::string message) {
    at(now(), [=] {
      l.call("OnAdFailedToLoad", [&](AdvertLoadListener& x) { x.OnAdFailedToLoad(placement, e, message); });
    });
  };
  if (init_ == Init::None || init_ == Init::Failed)
    return fail(AdvertLoadError::INITIALIZE_FAILED, "The advert service is not initialised");
  if (placement.empty()) return fail(AdvertLoadError::INVALID_ARGUMENT, "No placement given");
  // A load asked for during initialisation starts when that ends: with initialisation due at 10.1
  // and a load time of 0.5, it finishes at 10.6.
  const double start = init_ == Init::Running ? std::max(now(), initDue_) : now();
  at(start + settings_.loadSeconds, [this, placement, l] { finishLoad(placement, l); });
}

void TestAdvertProvider::finishLoad(const std::string& placement, WeakListener<AdvertLoadListener> listener) {
  std::optional<AdvertLoadError> error = settings_.loadFailure;
  std::string message = error ? "Test failure" : "";
  // Checked again because a load accepted while initialisation was running may find that it
  // failed.
  if (!error && init_ != Init::Ready) {
    error = AdvertLoadError::INITIALIZE_FAILED;
    message = "The advert service is not initialised";
  } else if (!error && !(settings_.fill >= 1 || (settings_.fill > 0 && Random::value() < settings_.fill))) {
    error = AdvertLoadError::NO_FILL;
    message = "No advert to show for " + placement;
  }
  if (error) {
    listener.call("OnAdFailedToLoad",
                  [&](AdvertLoadListener& l) { l.OnAdFailedToLoad(placement, *error, message); });
    return;
  }
  // Marked before the callback, so a listener can call show() straight from OnAdLoaded. Loading a
  // placement twice still pays for one show.
  loaded_[placement] = true;
  listener.call("OnAdLoaded", [&](AdvertLoadListener& l) { l.OnAdLoaded(placement); });
}

void TestAdvertProvider::show(const std::string& placement, AdvertShowListener* listener) {
  WeakListener<AdvertShowListener> l(listener);
  // The order of these checks decides which error is reported when several apply. A refused show
  // leaves the loaded mark and any advert on screen as they were.
  if (init_ != Init::Ready)
    return failShow(placement, l, AdvertShowError::NOT_INITIALIZED, "The advert service is not initialised");
  if (placement.empty()) return failShow(placement, l, AdvertShowError::INVALID_ARGUMENT, "No placement given");
  if (showing_) return failShow(placement, l, AdvertShowError::ALREADY_SHOWING, "Another advert is showing");
  if (settings_.showFailure) return failShow(placement, l, *settings_.showFailure, "Test failure");
  if (!loaded(placement))
    return failShow(placement, l, AdvertShowError::NOT_READY, "Placement " + placement + " is not ready");
  loaded_[placement] = false;
  // The length is copied here, so later changes to videoSeconds affect only later adverts.
  showing_ = Showing{placement, now(), std::max(0.0f, settings_.videoSeconds)};
  showListener_ = l;
  log("Test advert showing: " + placement);
  // Queued before the completion timer, so OnAdShowStart comes first even when the length is 0.
  at(now(), [placement, l] {
    l.call("OnAdShowStart", [&](AdvertShowListener& x) { x.OnAdShowStart(placement); });
  });
  const double startedAt = showing_->startedAt;
  at(startedAt + showing_->seconds, [this, startedAt] {
    // Skipping does not remove this timer, so the start time tells adverts apart: the timer of one
    // begun at 12.0 and skipped must not end another begun at 14.0.
    if (showing_ && showing_->startedAt == startedAt) end(AdvertCompletion::COMPLETED);
  });
}

void TestAdvertProvider::failShow(const std::string& placement, WeakListener<AdvertShowListener> listener,
                                  AdvertShowError e, std::string message) {
  at(now(), [=] {
    listener.call("OnAdShowFailure", [&](AdvertShowListener& l) { l.OnAdShowFailure(placement, e, message); });
  });
}

float TestAdvertProvider::secondsLeft() const {
  if (!showing_) return 0;
  // Held at 0 because the advert stays up until afterUpdate() ends it, which may be slightly after
  // its time.
  return std::max(0.0f, showing_->seconds - static_cast<float>(now() - showing_->startedAt));
}

void TestAdvertProvider::skip() {
  if (showing_) end(AdvertCompletion::SKIPPED);
}

void TestAdvertProvider::click() {
  if (!showing_) return;
  // A click does not end the advert. Placement and listener are copied, so the callback still
  // arrives if the advert ends first.
  at(now(), [placement = showing_->placement, l = showListener_] {
    l.call("OnAdShowClick", [&](AdvertShowListener& x) { x.OnAdShowClick(placement); });
  });
}

// Takes the advert off the screen and tells its listener how it ended.
void TestAdvertProvider::end(AdvertCompletion how) {
  // Callers must have checked that an advert is showing. Both values are copied out before the
  // fields are cleared, so a new show can begin before the queued callback runs.
  const std::string placement = showing_->placement;
  auto l = showListener_;
  showing_.reset();
  showListener_ = {};
  at(now(), [placement, l, how] {
    l.call("OnAdShowComplete", [&](AdvertShowListener& x) { x.OnAdShowComplete(placement, how); });
  });
}

void TestAdvertProvider::showBanner(const std::string& placement) {
  if (placement.empty()) {
    log("Banner not shown: no placement given");
    return;
  }
  bannerPlacement_ = placement;
  bannerWanted_ = true;
  const double start = init_ == Init::Running ? std::max(now(), initDue_) : now();
  at(start + settings_.loadSeconds, [this, placement] {
    // The banner may have been hidden, or another placement asked for, during the wait; this
    // request is then stale.
    if (!bannerWanted_ || bannerPlacement_ != placement) return;
    if (init_ != Init::Ready) {
      log("Banner not shown: the advert service is not initialised");
      return;
    }
    bannerShown_ = true;
    log("Banner shown: " + placement + " at " + name(bannerPosition_));
  });
}

void TestAdvertProvider::hideBanner() {
  // Clearing the wish stops a banner that is still waiting; clearing the other flag takes down one
  // already up.
  bannerWanted_ = false;
  bannerShown_ = false;
}

bool TestAdvertProvider::loaded(const std::string& placement) const {
  auto it = loaded_.find(placement);
  return it != loaded_.end() && it->second;
}

// Fires what is due, in order; what the callbacks ask for waits for the next frame.
void TestAdvertProvider::afterUpdate() {
  const double t = now() + kEpsilon;
  // Events queued during this pass get an order of at least `cutoff` and are stepped over.
  // Otherwise a callback that keeps asking for something with no delay would hold the loop
  // forever.
  const uint64_t cutoff = order_;
  for (size_t i = 0; i < events_.size() && events_[i].due <= t;) {
    if (events_[i].order >= cutoff) {
      ++i;
      continue;
    }
    // Moved out and erased before the call, since the callback may insert into events_ and shift
    // its elements. The next event slides into index i, so i stays.
    auto fire = std::move(events_[i].fire);
    events_.erase(events_.begin() + static_cast<long>(i));
    fire();
  }
}

void TestAdvertProvider::at(double due, std::function<void()> fire) {
  // Inserts after events with the same due time, so ties fire in the order they were queued.
  auto it = std::upper_bound(events_.begin(), events_.end(), due,
                             [](double d, const Event& e) { return d < e.due; });
  events_.insert(it, {due, order_++, std::move(fire)});
}

double TestAdvertProvider::now() const { return engine().time.realtimeSinceStartup; }

}  // namespace orca
