/*
 * Drives the test advert provider through a component that takes names and numbers, then looks at
 * the provider's settings and state. The component works on whatever advert service the engine
 * has, so a test adds the provider first, or leaves it out to see the log lines that replace the
 * effect.
 */
#include <gtest/gtest.h>

#include "engine/services/ads/test_advert_control.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct Control : ::testing::Test, orca::testing::EngineFixture {
  TestAdvertControl* control = make("ads")->addComponent<TestAdvertControl>();
};

TEST_F(Control, ChangesTheTestProvidersFailuresFillAndTimes) {
  // The provider is registered under the AdvertService interface, so the result is cast back to
  // reach its test settings.
  auto* ads = static_cast<TestAdvertProvider*>(engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>()));
  control->FailLoads("NO_FILL");
  control->FailShows("VIDEO_PLAYER_ERROR");
  EXPECT_EQ(ads->settings().loadFailure, AdvertLoadError::NO_FILL);
  EXPECT_EQ(ads->settings().showFailure, AdvertShowError::VIDEO_PLAYER_ERROR);
  control->FailLoads("BAD_NAME");
  EXPECT_EQ(ads->settings().loadFailure, AdvertLoadError::NO_FILL) << "an unknown name changes nothing";
  EXPECT_TRUE(loggedContains("TestAdvertControl.FailLoads: no load error is called 'BAD_NAME'"));
  control->FailLoads("");
  control->FailShows("");
  EXPECT_FALSE(ads->settings().loadFailure);
  EXPECT_FALSE(ads->settings().showFailure);
  control->SetFill(3);
  control->SetVideoSeconds(-1);
  // Values out of range are pulled to the nearest limit: a fill of 3 becomes 1 and a length of -1
  // becomes 0.
  EXPECT_EQ(ads->settings().fill, 1);
  EXPECT_EQ(ads->settings().videoSeconds, 0);
}

TEST_F(Control, SkipsTheAdvertOnScreen) {
  auto* ads = static_cast<TestAdvertProvider*>(engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>()));
  ads->initialize("1234567", true, nullptr);
  ads->load("Rewarded_Android", nullptr);
  // Initialising and loading both take time, and the advert can be shown only after both have
  // ended.
  seconds(0.7);
  ads->show("Rewarded_Android", nullptr);
  ASSERT_TRUE(ads->showing());
  control->Click();
  control->Skip();
  EXPECT_FALSE(ads->showing());
}

// No provider is added here, so each call must return without doing harm and log a line with its
// own name.
TEST_F(Control, WithoutTheTestProviderItOnlySaysSo) {
  control->Skip();
  control->FailShows("NOT_READY");
  EXPECT_TRUE(loggedContains("TestAdvertControl.Skip: the advert service is not the test provider"));
  EXPECT_TRUE(loggedContains("TestAdvertControl.FailShows: the advert service is not the test provider"));
}

}  // namespace
