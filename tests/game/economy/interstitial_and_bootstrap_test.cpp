/*
 * Tests the interstitial's cycle of show, load and retry, and the bootstrap that starts the advert
 * service from the settings. Both run against the local test provider, whose settings can force
 * load and initialisation failures or an unsupported device. The interstitial reacts to the
 * provider's callbacks: a failed show leads to a load, and a finished load leads to a show. The
 * bootstrap acts as its object wakes, so settings text and provider state must be in place before
 * that.
 */
#include "engine/prefs/settings.hpp"
#include "game/economy/AdsInitializer.hpp"
#include "game/economy/InterstitialAdExample.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

using Interstitial = Economy;

// The menu's exit asks with nothing loaded: the show fails, a load follows, and the finished
// load puts the interstitial on screen. After it has shown, the next request starts over.
TEST_F(Interstitial, ARequestWithNothingLoadedShowsOnceTheLoadCompletes) {
  initAds();
  auto* ad = add<InterstitialAdExample>("intad");
  EXPECT_EQ(loggedStartingWith("Loading Ad: "), 0) << "nothing loads on wake";
  for (int round = 0; round < 2; ++round) {
    const uint64_t mark = orca::Log::mark();
    // Called by hand, this stands in for a request to show while nothing is loaded.
    ad->OnAdLoaded("Interstitial_Android");
    // Two frames are too short for the load to finish, so nothing may be on screen yet; the 0.6
    // seconds below are enough.
    frames(2);
    EXPECT_FALSE(ads->showing());
    seconds(0.6);
    ASSERT_TRUE(ads->showing()) << "round " << round;
    EXPECT_EQ(ads->showing()->placement, "Interstitial_Android");
    // The order is the point here: the first show fails, the failure starts a load, and the
    // finished load shows again. The second round expects the same lines, because showing an
    // advert uses up the load.
    const std::vector<std::string> expected{
        "Showing Ad: Interstitial_Android",
        "Error showing Ad Unit Interstitial_Android: NOT_READY - Placement Interstitial_Android is not ready",
        "Loading Ad: Interstitial_Android",
        "Showing Ad: Interstitial_Android",
        "Test advert showing: Interstitial_Android",
    };
    EXPECT_EQ(orca::Log::since(mark), expected) << "round " << round;
    // Long enough for the test advert to run to its end, so the next round starts with a free
    // screen.
    seconds(5.2);
    EXPECT_FALSE(ads->showing());
  }
}

TEST_F(Interstitial, ALoadFailureIsLoggedAndLoadedAgain) {
  initAds();
  ads->settings().loadFailure = orca::AdvertLoadError::TIMEOUT;
  auto* ad = add<InterstitialAdExample>("intad");
  ad->LoadAd();
  seconds(0.6);
  // Until this is cleared, a repeated load can fail just as the first one did.
  ads->settings().loadFailure.reset();
  seconds(0.6);
  EXPECT_TRUE(loggedContains("Error loading Ad Unit: Interstitial_Android - TIMEOUT - Test failure"));
  ASSERT_TRUE(ads->showing()) << "the load that followed the failure shows the interstitial";
}

// The settings are global to the process, so the destructor loads empty ones to keep these
// identifiers out of later tests.
struct Bootstrap : Economy {
  ~Bootstrap() override { orca::Settings::global().loadText("", "empty settings"); }
  void settings(const std::string& text) { orca::Settings::global().loadText(text, "test settings.toml"); }
};

// Test mode is on when either the scene's field or the setting asks for it. Live adverts need both
// to be off, and a missing setting counts as off.
TEST_F(Bootstrap, InitialisesWithTheConfiguredIdentifierAndTestMode) {
  struct Case {
    const char* name;
    bool field;
    const char* setting;  // the [ads] test_mode line, or none
    bool testMode;
  };
  const Case cases[] = {
      {"scene and settings ask for test adverts", true, "test_mode = true", true},
      {"the scene asks for test adverts", true, "test_mode = false", true},
      {"the settings ask for test adverts", false, "test_mode = true", true},
      {"both allow live adverts", false, "test_mode = false", false},
      {"no test-mode setting", false, nullptr, false},
  };
  for (const Case& c : cases) {
    settings(std::string("[ads]\ngame_id = \"7654321\"\n") + (c.setting ? c.setting : "") + "\n");
    *ads = orca::TestAdvertProvider();
    auto* o = make(c.name);
    // The object is off while its field is set, since the bootstrap reads the field as it wakes.
    o->setActive(false);
    auto* init = o->addComponent<AdsInitializer>();
    init->_testMode = c.field;
    // Earlier rows log the same completion line, so only lines after this mark may count.
    const uint64_t mark = orca::Log::mark();
    o->setActive(true);
    seconds(0.2);
    EXPECT_EQ(init->_gameId, "7654321") << c.name;
    EXPECT_EQ(ads->gameId(), "7654321") << c.name;
    EXPECT_EQ(ads->testMode(), c.testMode) << c.name;
    EXPECT_TRUE(ads->isInitialized()) << c.name;
    EXPECT_TRUE(orca::Log::contains("Advertising initialization complete.", mark)) << c.name;
  }
}

TEST_F(Bootstrap, ASecondBootstrapInALaterSceneDoesNothing) {
  settings("[ads]\ngame_id = \"7654321\"\n");
  add<AdsInitializer>("first");
  seconds(0.2);
  ASSERT_TRUE(ads->isInitialized());
  // A different identifier makes a second initialisation visible: it would replace 7654321 with
  // 1111111.
  settings("[ads]\ngame_id = \"1111111\"\n");
  add<AdsInitializer>("second");
  seconds(0.2);
  EXPECT_EQ(ads->gameId(), "7654321");
  EXPECT_EQ(loggedStartingWith("Advertising initialization complete."), 1);
}

TEST_F(Bootstrap, FailuresAndUnsupportedDevicesOnlyLog) {
  settings("[ads]\ngame_id = \"7654321\"\n");
  ads->settings().supported = false;
  add<AdsInitializer>("unsupported");
  seconds(0.2);
  EXPECT_FALSE(ads->isInitialized());
  // The prefix covers both the completed and the failed message, so an unsupported device produces
  // neither.
  EXPECT_EQ(loggedStartingWith("Advertising initialization"), 0);

  // The same provider is still uninitialised, so this second bootstrap does make an attempt, and
  // it is the service that fails it.
  ads->settings().supported = true;
  ads->settings().initFailure = orca::AdvertInitError::INTERNAL_ERROR;
  add<AdsInitializer>("failing");
  seconds(0.2);
  EXPECT_FALSE(ads->isInitialized());
  EXPECT_TRUE(loggedContains("Advertising initialization failed: INTERNAL_ERROR - Test failure"));
}

TEST_F(Bootstrap, AMissingIdentifierSettingIsNamedAndTheServiceRefusesIt) {
  // The section is there but the key is not. The log names the missing key, and the service is
  // still asked and reports its own refusal.
  settings("[ads]\n");
  add<AdsInitializer>("bootstrap");
  seconds(0.2);
  EXPECT_FALSE(ads->isInitialized());
  EXPECT_TRUE(loggedContains("ads.game_id"));
  EXPECT_TRUE(loggedContains("Advertising initialization failed: INVALID_ARGUMENT - No game identifier given"));
}

}  // namespace
}  // namespace game::testing
