/*
 * Loads the shipped settings file and compares it with what the services expect. One test checks
 * that the keys are present; the other builds the service configurations from the file and matches
 * them against default-constructed ones. The shared fixture loads the file before each test, and a
 * failed load keeps the test body from running.
 */
#include <gtest/gtest.h>

#include "engine/prefs/settings.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/daily_rewards.hpp"
#include "engine/services/mail.hpp"
#include "tests/support/testing.hpp"
#include "orca_content_dir.hpp"

using namespace orca;

namespace {

struct Shipped : ::testing::Test, orca::testing::EngineFixture {
  Settings settings;
  void SetUp() override {
    ASSERT_TRUE(settings.load(std::string(ORCA_CONTENT_DIR) + "/settings.toml", ""));
  }
};

}  // namespace

// A user file may only override settings the shipped file names, so every setting the
// services read must be there.
TEST_F(Shipped, EveryServiceSettingIsThere) {
  for (const char* key :
       {"ads.test.supported", "ads.test.init_seconds", "ads.test.load_seconds", "ads.test.fill",
        "ads.test.video_seconds", "ads.test.init_failure", "ads.test.load_failure", "ads.test.show_failure",
        "daily_rewards.calendar", "daily_rewards.missed_day_restarts", "daily_rewards.timed_prize",
        "daily_rewards.timed_minutes", "smtp.host", "smtp.port", "smtp.account", "smtp.password_file", "smtp.ca_file"})
    EXPECT_TRUE(settings.has(key)) << key;
}

// Catches a default changed in code but not in the file, or the other way round.
TEST_F(Shipped, TheShippedValuesAreTheServicesOwnDefaults) {
  // adsDefault is never given the settings, so it holds what the code sets by itself.
  TestAdvertSettings ads = TestAdvertSettings::from(settings), adsDefault;
  EXPECT_EQ(ads.supported, adsDefault.supported);
  EXPECT_FLOAT_EQ(ads.initSeconds, adsDefault.initSeconds);
  EXPECT_FLOAT_EQ(ads.loadSeconds, adsDefault.loadSeconds);
  EXPECT_FLOAT_EQ(ads.fill, adsDefault.fill);
  EXPECT_FLOAT_EQ(ads.videoSeconds, adsDefault.videoSeconds);
  EXPECT_FALSE(ads.initFailure || ads.loadFailure || ads.showFailure);
  DailyRewardsConfig daily = DailyRewardsConfig::from(settings), dailyDefault;
  EXPECT_EQ(daily.calendar, dailyDefault.calendar);
  EXPECT_EQ(daily.missedDayRestarts, dailyDefault.missedDayRestarts);
  EXPECT_EQ(daily.timedPrize, dailyDefault.timedPrize);
  EXPECT_EQ(daily.timedMinutes, dailyDefault.timedMinutes);
  EXPECT_EQ(MailServer::from(settings).caFile, "");
  // A refused value could fall back to its default and still compare equal, so the log is checked
  // as well.
  EXPECT_FALSE(loggedContains("Setting ")) << "no setting was refused";
}
