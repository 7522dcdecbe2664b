/*
 * Runs the test advert provider against simulated time and compares the callbacks it sends with
 * the expected ones. A listener component writes each callback as a short text into a list owned
 * by the fixture, which makes order, placement and error comparable in one step. Requests only
 * start work; their answers arrive in later frames, so the tests let time pass between asking and
 * checking. The last test reads the provider's settings from text and needs no engine.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/settings.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// Points at the current fixture's list. addComponent creates the listener without arguments, so it
// reaches the list through this pointer.
std::vector<std::string>* g_heard = nullptr;

// A component listening to everything, writing down what it hears in order.
struct Listener : Component, AdvertInitListener, AdvertLoadListener, AdvertShowListener {
  void hear(std::string s) { g_heard->push_back(std::move(s)); }
  void OnInitializationComplete() override { hear("init ok"); }
  void OnInitializationFailed(AdvertInitError e, std::string) override { hear(std::string("init failed ") + name(e)); }
  void OnAdLoaded(std::string p) override { hear("loaded " + p); }
  void OnAdFailedToLoad(std::string p, AdvertLoadError e, std::string) override {
    // The placement is written as it came, so an empty one leaves two spaces in a row, as in the
    // expected text of the case without a placement.
    hear("load failed " + p + " " + name(e));
  }
  void OnAdShowFailure(std::string p, AdvertShowError e, std::string) override {
    hear("show failed " + p + " " + name(e));
  }
  void OnAdShowStart(std::string p) override { hear("start " + p); }
  void OnAdShowClick(std::string p) override { hear("click " + p); }
  void OnAdShowComplete(std::string p, AdvertCompletion s) override { hear("complete " + p + " " + name(s)); }
};

// The listener is made while the members are set up, before the constructor body sets g_heard.
// That order works because nothing is heard until a test asks the provider for something.
struct AdvertProvider : ::testing::Test, orca::testing::EngineFixture {
  std::vector<std::string> heard;
  TestAdvertProvider* ads = nullptr;
  Listener* listener = make("listener")->addComponent<Listener>();
  AdvertProvider() {
    g_heard = &heard;
    ads = static_cast<TestAdvertProvider*>(engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>()));
  }
  // The list goes away with the fixture, so the pointer must not outlive it.
  ~AdvertProvider() override { g_heard = nullptr; }
  // Starts the provider and lets 0.2 seconds pass, enough for initialisation to end with the
  // default settings, so the result is already in the list when this returns.
  void init() {
    ads->initialize("1234567", true, listener);
    seconds(0.2);
  }
};

}  // namespace

// Each case changes the settings of a new provider, acts on it and names the complete list of
// callbacks expected, beginning with the result of initialisation.
TEST_F(AdvertProvider, CallbacksArriveInOrderForEachPath) {
  struct Case {
    const char* name;
    std::function<void(TestAdvertSettings&)> settings;
    std::function<void(AdvertProvider&)> act;
    std::vector<std::string> expected;
  };
  // The 0.6 seconds let the load finish; without them the advert would not be ready to show.
  auto loadThenShow = [](AdvertProvider& t) {
    t.ads->load("Rewarded_Android", t.listener);
    t.seconds(0.6);
    t.ads->show("Rewarded_Android", t.listener);
  };
  const Case cases[] = {
      {"load ok", {}, [](AdvertProvider& t) { t.ads->load("Rewarded_Android", t.listener); },
       {"init ok", "loaded Rewarded_Android"}},
      {"no fill", [](TestAdvertSettings& s) { s.fill = 0; },
       [](AdvertProvider& t) { t.ads->load("Rewarded_Android", t.listener); },
       {"init ok", "load failed Rewarded_Android NO_FILL"}},
      {"forced load failure", [](TestAdvertSettings& s) { s.loadFailure = AdvertLoadError::TIMEOUT; },
       [](AdvertProvider& t) { t.ads->load("Rewarded_Android", t.listener); },
       {"init ok", "load failed Rewarded_Android TIMEOUT"}},
      {"no placement", {}, [](AdvertProvider& t) { t.ads->load("", t.listener); }, {"init ok", "load failed  INVALID_ARGUMENT"}},
      {"show completed", {}, loadThenShow,
       {"init ok", "loaded Rewarded_Android", "start Rewarded_Android", "complete Rewarded_Android COMPLETED"}},
      {"show skipped", {},
       [&](AdvertProvider& t) {
         loadThenShow(t);
         t.seconds(1);
         t.ads->skip();
       },
       {"init ok", "loaded Rewarded_Android", "start Rewarded_Android", "complete Rewarded_Android SKIPPED"}},
      {"show clicked", {},
       [&](AdvertProvider& t) {
         loadThenShow(t);
         t.seconds(1);
         t.ads->click();
       },
       {"init ok", "loaded Rewarded_Android", "start Rewarded_Android", "click Rewarded_Android",
        "complete Rewarded_Android COMPLETED"}},
      {"show without load", {}, [](AdvertProvider& t) { t.ads->show("Interstitial_Android", t.listener); },
       {"init ok", "show failed Interstitial_Android NOT_READY"}},
      {"show while showing", {},
       [&](AdvertProvider& t) {
         // The second show comes while the first advert is still on screen. Its failure is
         // therefore heard before the first one completes, and it does not disturb that advert.
         loadThenShow(t);
         t.ads->show("Rewarded_Android", t.listener);
       },
       {"init ok", "loaded Rewarded_Android", "start Rewarded_Android", "show failed Rewarded_Android ALREADY_SHOWING",
        "complete Rewarded_Android COMPLETED"}},
      {"a shown advert is used up", {},
       [&](AdvertProvider& t) {
         loadThenShow(t);
         // Six seconds outlast the advert, so the second show meets an idle provider and fails
         // because the loaded advert has been used, not because one is showing.
         t.seconds(6);
         t.ads->show("Rewarded_Android", t.listener);
       },
       {"init ok", "loaded Rewarded_Android", "start Rewarded_Android", "complete Rewarded_Android COMPLETED",
        "show failed Rewarded_Android NOT_READY"}},
      {"forced show failure", [](TestAdvertSettings& s) { s.showFailure = AdvertShowError::VIDEO_PLAYER_ERROR; },
       loadThenShow, {"init ok", "loaded Rewarded_Android", "show failed Rewarded_Android VIDEO_PLAYER_ERROR"}},
      {"init failure", [](TestAdvertSettings& s) { s.initFailure = AdvertInitError::INTERNAL_ERROR; },
       [](AdvertProvider& t) {
         // Both are asked for after initialisation has failed, and each is answered with its own
         // error in the order of asking.
         t.ads->load("Rewarded_Android", t.listener);
         t.ads->show("Rewarded_Android", t.listener);
       },
       {"init failed INTERNAL_ERROR", "load failed Rewarded_Android INITIALIZE_FAILED",
        "show failed Rewarded_Android NOT_INITIALIZED"}},
  };
  for (const Case& c : cases) {
    // The provider is overwritten in place, so the engine and ads still refer to the same object,
    // while a loaded advert or forced failure from the case before is gone.
    heard.clear();
    *ads = TestAdvertProvider();
    // Settings go in after the provider is renewed, which would wipe them, and before init,
    // because one case makes initialisation itself fail. Cases that keep the defaults have an
    // empty function, which must not be called.
    if (c.settings) c.settings(ads->settings());
    init();
    c.act(*this);
    // Long enough for a load to end or an advert to play through after the last action.
    seconds(7);
    // The whole list is compared, so an extra or repeated callback fails the case as much as a
    // missing one.
    EXPECT_EQ(heard, c.expected) << c.name;
  }
}

// Even with initialising and loading set to take no time, answers must wait for the next frame, so
// a caller can finish its own work before it is called back.
TEST_F(AdvertProvider, NothingIsHeardFromInsideTheCallThatAsked) {
  ads->settings().initSeconds = 0;
  ads->settings().loadSeconds = 0;
  ads->initialize("1234567", true, listener);
  ads->load("Rewarded_Android", listener);
  ads->show("Rewarded_Android", listener);
  EXPECT_TRUE(heard.empty());
  frames(1);
  EXPECT_FALSE(heard.empty());
}

// The load is asked for while initialisation is still running. It must be held until that ends and
// then carried out, not refused.
TEST_F(AdvertProvider, ALoadAskedBeforeInitialisationEndsWaitsForIt) {
  ads->initialize("1234567", true, listener);
  ads->load("Rewarded_Android", listener);
  seconds(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"init ok", "loaded Rewarded_Android"}));
  EXPECT_TRUE(ads->isInitialized());
}

TEST_F(AdvertProvider, RunsOnRealTimeWhileTheGameIsPaused) {
  init();
  // Stops game time only. The provider must go on counting, or the load and the advert would never
  // finish in a paused game.
  engine.time.timeScale = 0;
  ads->load("Rewarded_Android", listener);
  frames(40);
  ads->show("Rewarded_Android", listener);
  // At 60 frames a second this is six seconds, enough for the advert to play to its end.
  frames(6 * 60);
  EXPECT_EQ(heard.back(), "complete Rewarded_Android COMPLETED");
}

TEST_F(AdvertProvider, ARemovedListenerHearsNothing) {
  init();
  // Removes the line from initialisation, so the list can be expected to be empty at the end.
  heard.clear();
  ads->load("Rewarded_Android", listener);
  // The listener goes while its load is still under way, so the provider has to notice this before
  // it answers.
  engine.destroy(listener);
  seconds(1);
  EXPECT_TRUE(heard.empty());
}

// The retrier asks again from inside the failure callback while loads take no time. If the new
// request were answered in the same frame, the two would call each other without end; instead each
// frame brings one failure.
TEST_F(AdvertProvider, ReloadingFromAFailureCallbackAsksOncePerFrame) {
  struct Retrier : Component, AdvertLoadListener {
    int failures = 0;
    void OnAdLoaded(std::string) override {}
    void OnAdFailedToLoad(std::string p, AdvertLoadError, std::string) override {
      ++failures;
      Adverts::service()->load(p, this);
    }
  };
  auto* r = make("retrier")->addComponent<Retrier>();
  ads->settings().loadSeconds = 0;
  ads->settings().loadFailure = AdvertLoadError::INTERNAL_ERROR;
  init();
  ads->load("Rewarded_Android", r);
  frames(10);
  // Ten frames give exactly ten failures: the first arrives in the first frame, and each retry is
  // answered one frame later.
  EXPECT_EQ(r->failures, 10);
}

TEST_F(AdvertProvider, BannerShowsAtItsPositionOnceLoaded) {
  init();
  ads->setBannerPosition(BannerPosition::TOP_CENTER);
  ads->showBanner("Banner_Android");
  // Asking for a banner starts its load, and until that has ended nothing is visible.
  EXPECT_FALSE(ads->bannerVisible());
  seconds(0.6);
  EXPECT_TRUE(ads->bannerVisible());
  EXPECT_EQ(ads->bannerPosition(), BannerPosition::TOP_CENTER);
  EXPECT_TRUE(loggedContains("Banner shown: Banner_Android at TOP_CENTER"));
  ads->hideBanner();
  EXPECT_FALSE(ads->bannerVisible());
}

TEST(TestAdvertSettingsFrom, ReadsTheTestSettingsAndNamesABadOne) {
  Settings s;
  s.loadText(R"(
[ads.test]
fill = 0.25
load_seconds = 2.0
load_failure = "NO_FILL"
show_failure = "SOMETIMES"
)",
             "shipped.toml");
  // Only log lines written after this mark count, so messages from elsewhere cannot satisfy the
  // checks.
  const uint64_t mark = Log::mark();
  TestAdvertSettings t = TestAdvertSettings::from(s);
  EXPECT_FLOAT_EQ(t.fill, 0.25f);
  EXPECT_FLOAT_EQ(t.loadSeconds, 2.0f);
  EXPECT_EQ(t.loadFailure, AdvertLoadError::NO_FILL);
  // An unknown failure name leaves the setting empty and is logged with its key, while the good
  // values beside it are still taken.
  EXPECT_FALSE(t.showFailure.has_value());
  EXPECT_TRUE(Log::contains("ads.test.show_failure", mark));
  EXPECT_TRUE(Log::contains("unknown failure 'SOMETIMES'", mark));
  // The text does not mention the video length, so it keeps its default.
  EXPECT_FLOAT_EQ(t.videoSeconds, TestAdvertSettings{}.videoSeconds);
}
