/*
 * Plays rewarded videos against the test advert service and checks what the two reward buttons
 * pay, log and load. A button asks for its load when it wakes; the tests let time pass, press
 * ShowAd, end the video and then read the coins and the log. Coins and the saved reward live in
 * orca::Prefs, which outlive a button, so the table tests reset them for each case. The later
 * tests cover failed loads, failed shows, early presses and an engine without an advert service.
 */
#include <functional>

#include "game/economy/RewardedAdsButton100coins.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

using orca::AdvertCompletion;

// The adverts are initialised in the constructor, before a test body adds its button, since the
// button asks for a load as soon as it wakes.
struct RewardedVideo : Economy {
  RewardedVideo() { initAds(); }
  // Lets the load asked on wake finish, shows the video and ends it the way `how` says.
  template <class T>
  void watch(T* button, const std::function<void(RewardedVideo&, T*)>& how) {
    seconds(0.6);
    button->ShowAd();
    frames(2);
    // A failed ASSERT returns from watch alone: `how` is not run, but the calling test goes on to
    // its own expectations.
    ASSERT_TRUE(ads->showing()) << "the video did not start";
    how(*this, button);
    frames(2);
  }
};

// Both endings take the base class, so they serve either button. That is why callers write
// watch<RewardedAdButton>: the button and the ending would otherwise give T two different types.
void toTheEnd(RewardedVideo& t, RewardedAdButton*) { t.seconds(5.1); }
void skipped(RewardedVideo& t, RewardedAdButton*) { t.ads->skip(); }

// A payment needs the button's own placement and the COMPLETED state together. The last two cases
// each break one of these and must leave 250 coins as they were.
TEST_F(RewardedVideo, HundredCoinVideoPaysOnlyForItsOwnCompletedShow) {
  struct Case {
    const char* name;
    std::optional<int> before;
    std::function<void(RewardedVideo&, RewardedAdButton*)> end;
    std::optional<int> after;
  };
  // Builds an ending that calls OnAdShowComplete by hand with a placement and state the normal
  // endings do not produce. The lambda copies both, so it stays valid after callback returns.
  auto callback = [](const char* placement, AdvertCompletion state) {
    return [=](RewardedVideo& t, RewardedAdButton* b) {
      t.ads->skip();  // the real show ends without pay; the callback under test follows it
      t.frames(2);
      // Set again after the skipped show, so the final count depends on the callback alone.
      orca::Prefs::setInt("Coins", 250);
      b->OnAdShowComplete(placement, state);
    };
  };
  const Case cases[] = {
      {"completed", 250, toTheEnd, 350},
      {"skipped", 250, skipped, 250},
      {"fresh install, completed", std::nullopt, toTheEnd, 100},
      {"unknown ending", 250, callback("Rewarded_Android", AdvertCompletion::UNKNOWN), 250},
      {"another placement completed", 250, callback("Interstitial_Android", AdvertCompletion::COMPLETED), 250},
  };
  for (const Case& c : cases) {
    // Clears the keys of the case before; with no `before` value, Coins then stays absent and a
    // completed video must bring it to 100.
    orca::Prefs::deleteAll();
    if (c.before) orca::Prefs::setInt("Coins", *c.before);
    auto* button = add<RewardedAdsButton100coins>(c.name);
    watch<RewardedAdButton>(button, c.end);
    EXPECT_EQ(coins(), c.after) << c.name;
    orca::engine().destroy(&button->gameObject());
    frames(1);
  }
}

// A saved reward above zero is paid as it is: 250 + 40 = 290. An absent, zero or negative one is
// replaced by 100, giving 350, and the replacement is logged.
TEST_F(RewardedVideo, DoubleCoinVideoPaysTheSavedRewardOrTheStandardHundred) {
  struct Case {
    const char* name;
    std::optional<int> reward;
    int paid;
    bool fallbackLogged;
  };
  const Case cases[] = {
      {"reward saved", 40, 40, false},
      {"no reward saved", std::nullopt, 100, true},
      {"reward of 0", 0, 100, true},
      {"negative reward", -5, 100, true},
  };
  for (const Case& c : cases) {
    orca::Prefs::deleteAll();
    orca::Prefs::setInt("Coins", 250);
    if (c.reward) orca::Prefs::setInt("reward", *c.reward);
    auto* popup = make("popup");
    // Switched off first, so finding it active afterwards shows that the finished video opened it.
    popup->setActive(false);
    auto* button = add<RewardedAdsButton2xcoins>(c.name);
    button->coin2xpop = popup;
    // The log is searched from this mark on, otherwise the fallback line of an earlier case would
    // count for a later one.
    const uint64_t mark = orca::Log::mark();
    watch<RewardedAdButton>(button, toTheEnd);
    EXPECT_EQ(coins(), 250 + c.paid) << c.name;
    EXPECT_TRUE(popup->activeSelf()) << c.name;
    EXPECT_EQ(orca::Log::contains("Double coins: no positive \"reward\" saved; paying 100", mark), c.fallbackLogged)
        << c.name;
    orca::engine().destroy(&button->gameObject());
    orca::engine().destroy(popup);
    frames(1);
  }
}

TEST_F(RewardedVideo, SkippedDoubleCoinVideoPaysNothingAndShowsNothing) {
  orca::Prefs::setInt("Coins", 250);
  // A positive reward is saved so that a wrong payment would show, as 350 coins.
  orca::Prefs::setInt("reward", 100);
  auto* popup = make("popup");
  popup->setActive(false);
  auto* button = add<RewardedAdsButton2xcoins>("2x");
  button->coin2xpop = popup;
  watch<RewardedAdButton>(button, skipped);
  EXPECT_EQ(coins(), 250);
  EXPECT_FALSE(popup->activeSelf());
}

// Both buttons answer failures the same way: log with the placement, the error's name and the
// service's message, then load the same placement again. Coins never move.
TEST_F(RewardedVideo, FailuresAreLoggedAndAnsweredByANewLoad) {
  // The makers return the base pointer, which lets one loop body run both button classes.
  std::function<RewardedAdButton*(Economy&)> makers[] = {
      [](Economy& t) { return t.add<RewardedAdsButton100coins>("100"); },
      [](Economy& t) { return t.add<RewardedAdsButton2xcoins>("2x"); },
  };
  for (auto& makeButton : makers) {
    orca::Prefs::setInt("Coins", 250);
    // Must be set before the button is made, because the first load is asked on wake.
    ads->settings().loadFailure = orca::AdvertLoadError::NO_FILL;
    const uint64_t mark = orca::Log::mark();
    RewardedAdButton* button = makeButton(*this);
    seconds(0.6);
    auto lines = orca::Log::since(mark);
    // At least three lines rather than exactly three: the repeated load can fail too within the
    // 0.6 seconds and log more.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Loading Ad: Rewarded_Android");
    EXPECT_EQ(lines[1], "Error loading Ad Unit Rewarded_Android: NO_FILL - Test failure");
    EXPECT_EQ(lines[2], "Loading Ad: Rewarded_Android") << "a failed load is asked again at once";

    // Once the failure is lifted, the retry already running gets through without a press.
    ads->settings().loadFailure.reset();
    seconds(0.6);
    EXPECT_TRUE(orca::Log::contains("Ad Loaded: Rewarded_Android", mark));

    ads->settings().showFailure = orca::AdvertShowError::VIDEO_PLAYER_ERROR;
    const uint64_t shown = orca::Log::mark();
    button->ShowAd();
    frames(2);
    lines = orca::Log::since(shown);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Error showing Ad Unit Rewarded_Android: VIDEO_PLAYER_ERROR - Test failure");
    EXPECT_EQ(lines[1], "Loading Ad: Rewarded_Android");
    // Cleared so that the second button does not start with the first one's show failure.
    ads->settings().showFailure.reset();
    EXPECT_EQ(coins(), 250);
    orca::engine().destroy(&button->gameObject());
    frames(1);
  }
}

TEST_F(RewardedVideo, APressBeforeTheVideoIsLoadedOnlyReloadsAndALaterPressShowsIt) {
  auto* button = add<RewardedAdsButton100coins>("100");
  button->ShowAd();
  frames(2);
  EXPECT_FALSE(ads->showing());
  EXPECT_TRUE(loggedContains("Error showing Ad Unit Rewarded_Android: NOT_READY - "));
  // One load from waking and one from the failed press.
  EXPECT_EQ(loggedStartingWith("Loading Ad: Rewarded_Android"), 2);
  seconds(0.6);
  button->ShowAd();
  frames(2);
  ASSERT_TRUE(ads->showing());
  EXPECT_EQ(ads->showing()->placement, "Rewarded_Android");
}

// The first load serves one show. Completing it logs no second "Loading Ad", so the next press
// meets NOT_READY, and that failure asks for load number two. The 100 coins come from the single
// completed show.
TEST_F(RewardedVideo, AFinishedShowIsNotReloadedUntilTheNextPressFails) {
  auto* button = add<RewardedAdsButton100coins>("100");
  watch<RewardedAdButton>(button, toTheEnd);
  EXPECT_EQ(loggedStartingWith("Loading Ad: "), 1);
  EXPECT_EQ(loggedStartingWith("Rewarded Ad Completed"), 1);
  button->ShowAd();
  frames(2);
  EXPECT_EQ(loggedStartingWith("Error showing Ad Unit Rewarded_Android: NOT_READY"), 1);
  EXPECT_EQ(loggedStartingWith("Loading Ad: "), 2);
  EXPECT_EQ(coins(), 100);
}

TEST_F(RewardedVideo, WithoutAnAdvertServiceTheFaultIsLoggedNotFatal) {
  orca::Engine bare;  // no backends at all
  bare.createObject("100")->addComponent<RewardedAdsButton100coins>();
  // The exception from waking is caught by the engine and logged with the class, the phase and the
  // object's name.
  EXPECT_TRUE(loggedContains("Error in RewardedAdsButton100coins (awake) on object '100': no advertising service is set up"));
}

}  // namespace
}  // namespace game::testing
