/*
 * Claims daily and timed prizes against a clock the tests set by hand and checks amounts, waiting
 * times and the coins credited. The preferences are kept in memory and hold the claims, while the
 * object that makes the claims is built anew for each call. Times are in seconds, and a day is a
 * whole multiple of 86400. The last test reads the prize calendar from settings text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/services/daily_rewards.hpp"

using namespace orca;

namespace {

constexpr int64_t kDay = 86400;

struct DailyRewardsTest : ::testing::Test {
  int64_t now = 20000 * kDay + 10 * 3600;  // 10:00 on some day
  DailyRewardsConfig config;
  DailyRewardsTest() {
    Prefs::openInMemory();
    config.calendar = {10, 20, 30};
    config.timedPrize = 5;
    config.timedMinutes = 60;
  }
  ~DailyRewardsTest() override { Prefs::close(); }
  // Makes a new object each time, so whatever one claim leaves for the next must have gone through
  // the preferences. The clock function reads now when it is called, so a test moves time by
  // changing that member.
  DailyRewards rewards() {
    return DailyRewards(config, [this] { return now; });
  }
};

}  // namespace

TEST_F(DailyRewardsTest, AClaimCreditsCoinsOnlyWhenTheKeyExists) {
  for (bool coinsExist : {true, false}) {
    // Also forgets the claim of the round before, which would otherwise block this one.
    Prefs::deleteAll();
    if (coinsExist) Prefs::setInt("Coins", 250);
    DailyClaim c = rewards().claimDaily();
    EXPECT_TRUE(c.claimed);
    EXPECT_EQ(c.amount, 10);
    EXPECT_EQ(c.credited, coinsExist);
    EXPECT_EQ(Prefs::hasKey("Coins"), coinsExist);
    // With the key the 10 coins make 260 out of 250. Without it no key is created, and reading it
    // gives 0.
    EXPECT_EQ(Prefs::getInt("Coins"), coinsExist ? 260 : 0);
    // The prize is used up either way.
    EXPECT_FALSE(rewards().canClaimDaily());
  }
}

TEST_F(DailyRewardsTest, TheCalendarPaysOneDayAfterAnotherAndWraps) {
  Prefs::setInt("Coins", 0);
  std::vector<int> paid;
  for (int day = 0; day < 4; ++day) {
    paid.push_back(rewards().claimDaily().amount);
    EXPECT_FALSE(rewards().claimDaily().claimed) << "second claim on day " << day;
    now += kDay;
  }
  // The calendar has three entries, so the fourth day pays the first again: 10 + 20 + 30 + 10
  // makes 70 coins.
  EXPECT_EQ(paid, (std::vector<int>{10, 20, 30, 10}));
  EXPECT_EQ(Prefs::getInt("Coins"), 70);
}

TEST_F(DailyRewardsTest, AMissedDayStartsOverUnlessSetOtherwise) {
  for (bool restarts : {true, false}) {
    Prefs::deleteAll();
    config.missedDayRestarts = restarts;
    rewards().claimDaily();
    // Two days on means that one day went by without a claim. The calendar then starts again at 0,
    // or carries on with 1 when restarting is off.
    now += 2 * kDay;
    EXPECT_EQ(rewards().claimDaily().day, restarts ? 0 : 1) << "restarts " << restarts;
  }
}

TEST_F(DailyRewardsTest, TheNextDayBeginsAtMidnightOfTheClock) {
  rewards().claimDaily();
  // The clock stands at 10:00, so 14 hours are left until midnight. The wait is not a full 24
  // hours from the claim.
  EXPECT_EQ(rewards().secondsUntilDaily(), 14 * 3600);
  now += 14 * 3600 - 1;
  EXPECT_FALSE(rewards().canClaimDaily());
  now += 1;
  EXPECT_TRUE(rewards().canClaimDaily());
}

TEST_F(DailyRewardsTest, TheTimedPrizeComesBackAfterItsInterval) {
  Prefs::setInt("Coins", 1);
  EXPECT_TRUE(rewards().claimTimed().credited);
  EXPECT_FALSE(rewards().claimTimed().claimed);
  now += 30 * 60;
  EXPECT_EQ(rewards().secondsUntilTimed(), 30 * 60);
  now += 30 * 60;
  EXPECT_TRUE(rewards().claimTimed().claimed);
  // The coin at the start and two prizes of 5 make 11; the refused claim in between adds nothing.
  EXPECT_EQ(Prefs::getInt("Coins"), 11);
}

// Claims made while the device clock ran ahead do not hold the prizes back once it is put right.
TEST_F(DailyRewardsTest, ClaimsDatedInTheFutureDoNotLockThePrizes) {
  const int64_t today = now;
  now += 30 * kDay;
  rewards().claimDaily();
  rewards().claimTimed();
  now = today;
  EXPECT_TRUE(rewards().canClaimDaily());
  EXPECT_EQ(rewards().secondsUntilDaily(), 0);
  EXPECT_TRUE(rewards().canClaimTimed());
  // The largest int as the last claimed day is a limit case: adding a day to it would overflow an
  // int.
  Prefs::setInt(DailyRewards::kLastDayKey, std::numeric_limits<int>::max());
  EXPECT_TRUE(rewards().canClaimDaily());
  // The claim made ahead of time still counts as the first one, so the calendar stands at its
  // second entry and does not start over.
  EXPECT_EQ(rewards().dayIndex(), 1);
}

TEST_F(DailyRewardsTest, AGarbledClaimTimeIsLoggedAndCountsAsNeverClaimed) {
  Prefs::setString(DailyRewards::kTimedKey, "yesterday");
  const uint64_t mark = Log::mark();
  // Text that is not a time must not block the prize; it is treated as if nothing had been
  // claimed.
  EXPECT_TRUE(rewards().canClaimTimed());
  EXPECT_TRUE(Log::contains("DailyRewards.timedClaimedAt holds 'yesterday'", mark));
}

TEST(DailyRewardsConfigFrom, ReadsTheCalendarAndRejectsABadOne) {
  struct Case {
    const char* calendar;
    std::vector<int> expected;
    bool logged;
  };
  const std::vector<int> builtIn = DailyRewardsConfig{}.calendar;
  // One bad entry rejects the whole list: "5, -1" gives the built-in calendar and not just 5.
  // Spaces after a comma are allowed.
  const Case cases[] = {
      {"5, 10,15", {5, 10, 15}, false},
      {"7", {7}, false},
      {"5,,10", builtIn, true},
      {"ten", builtIn, true},
      {"", builtIn, true},
      {"5, -1", builtIn, true},
  };
  for (const Case& c : cases) {
    Settings s;
    s.loadText(std::string("[daily_rewards]\ncalendar = \"") + c.calendar + "\"\ntimed_minutes = 0\n", "shipped.toml");
    const uint64_t mark = Log::mark();
    DailyRewardsConfig config = DailyRewardsConfig::from(s);
    EXPECT_EQ(config.calendar, c.expected) << c.calendar;
    EXPECT_EQ(Log::contains("daily_rewards.calendar", mark), c.logged) << c.calendar;
    EXPECT_EQ(config.timedMinutes, DailyRewardsConfig{}.timedMinutes);  // 0 is out of range
  }
}
