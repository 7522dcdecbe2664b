/*
 * Checks the scripts that pay into, show or leave alone the saved coin balance, along with the
 * popups around them. The shared state is the in-memory preferences, where "Coins" holds the
 * balance and "reward" the amount the level offers. A missing "Coins" key is a state of its own,
 * different from zero, which is why the balance is read as an optional. Tests set the preferences,
 * call a script directly or switch its object on, let frames or seconds pass, then compare the
 * balance and what is visible.
 */
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/services/daily_rewards.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/LevelRewardOffer.hpp"
#include "game/economy/RewardToast.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/economy/ShowCoins.hpp"
#include "game/economy/atmdraw.hpp"
#include "game/economy/claimbtn.hpp"
#include "game/economy/reward2x.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

using Balances = Economy;

// Runs both buttons through one table. In the last row 2147483600 + 100 would pass the largest
// int, 2147483647, by 53, so the sum has to stop at that limit.
TEST_F(Balances, PlainRewardButtonsPayAHundredAndLockTheirButton) {
  struct Case {
    const char* name;
    bool claim;  // claimbtn.rewardclaim, else reward2x.x2btn
    std::optional<int> before;
    int after;
  };
  const Case cases[] = {
      {"claim", true, 250, 350},
      {"claim on a fresh install", true, std::nullopt, 100},
      {"double reward", false, 250, 350},
      {"double reward on a fresh install", false, std::nullopt, 100},
      {"claim on a full purse", true, 2147483600, 2147483647},  // kept, not wrapped to a debt
  };
  for (const Case& c : cases) {
    // The rows share one set of preferences, so each begins by wiping them; a row without a
    // starting value then really has no "Coins" key.
    orca::Prefs::deleteAll();
    if (c.before) orca::Prefs::setInt("Coins", *c.before);
    auto* popup = make(std::string(c.name) + " popup");
    auto* button = make("button", &popup->transform())->addComponent<orca::Button>();
    if (c.claim) {
      auto* claim = add<claimbtn>(c.name);
      claim->rewardpopup = popup;
      claim->xbtn = button;
      claim->rewardclaim();
    } else {
      auto* x2 = add<reward2x>(c.name);
      x2->xbtn = button;
      x2->x2btn();
    }
    EXPECT_EQ(coins(), c.after) << c.name;
    EXPECT_FALSE(button->interactable) << c.name;
    // The claim button closes its popup. The doubling button is never given the popup, so there it
    // stays open.
    EXPECT_EQ(popup->activeSelf(), !c.claim) << c.name;
  }
}

TEST_F(Balances, CoinCounterCreatesTheBalanceAndFollowsIt) {
  auto* o = make("Coins");
  o->addComponent<orca::RectTransform>();
  auto* text = o->addComponent<orca::Text>();
  o->addComponent<ShowCoins>();
  // Adding the component is not enough: the key appears only once a frame has let the counter
  // start.
  EXPECT_EQ(coins(), std::nullopt) << "nothing is written before it starts";
  frames(1);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(text->text, "0");
  orca::Prefs::setInt("Coins", 1234);
  frames(1);
  EXPECT_EQ(text->text, "1234");
}

TEST_F(Balances, CoinCounterKeepsAnExistingBalance) {
  orca::Prefs::setInt("Coins", 250);
  auto* o = make("Coins");
  o->addComponent<orca::RectTransform>();
  auto* text = o->addComponent<orca::Text>();
  o->addComponent<ShowCoins>();
  frames(1);
  // Starting must fill in only a missing balance; writing 0 regardless would wipe the player's
  // coins.
  EXPECT_EQ(coins(), 250);
  EXPECT_EQ(text->text, "250");
}

// The daily-rewards package credits only a balance that exists, which the first coin counter
// creates.
TEST_F(Balances, DailyPrizeIsCreditedOnlyOnceACoinCounterHasStarted) {
  // Time is counted in seconds, starting at the beginning of day 20000. The service reads this
  // variable through the lambda, so adding 86400 below moves it exactly one day on.
  int64_t clock = 20000 * 86400LL;
  orca::DailyRewards rewards({}, [&] { return clock; });
  ASSERT_TRUE(rewards.claimDaily().claimed);
  // The claim itself succeeds, yet no balance is created for it.
  EXPECT_EQ(coins(), std::nullopt);

  auto* o = make("Coins");
  o->addComponent<orca::RectTransform>();
  o->addComponent<orca::Text>();
  o->addComponent<ShowCoins>();
  frames(1);
  clock += 86400;
  const orca::DailyClaim second = rewards.claimDaily();
  ASSERT_TRUE(second.claimed);
  // The balance equals the second prize alone: the counter started it at 0 and the first prize was
  // not added later.
  EXPECT_EQ(coins(), second.amount);
}

// Opening the level's reward panel saves the reward the double-coins video then doubles: the
// claim and the video together pay twice the claim.
TEST_F(Balances, TheRewardPanelSavesTheRewardTheVideoDoubles) {
  initAds();
  orca::Prefs::setInt("Coins", 250);
  auto* panel = make("rewardpnl");
  // Kept off while it is put together, so the offer does not wake, and save its reward, before the
  // check that the key is absent.
  panel->setActive(false);
  panel->addComponent<LevelRewardOffer>();
  auto* claim = panel->addComponent<claimbtn>();
  claim->rewardpopup = panel;
  claim->xbtn = make("xbtn", &panel->transform())->addComponent<orca::Button>();
  auto* video = add<RewardedAdsButton2xcoins>("coin2x");
  video->coin2xpop = make("coin2xpop");
  EXPECT_FALSE(orca::Prefs::hasKey("reward"));

  panel->setActive(true);
  // Read without running a frame, so the reward must be saved as the panel is switched on.
  EXPECT_EQ(orca::Prefs::getInt("reward"), 100);
  // Leaves the advert time to load before it is asked to show.
  seconds(0.6);
  video->ShowAd();
  seconds(5.2);
  claim->rewardclaim();
  // 250 at the start, 100 from the video and 100 from the claim.
  EXPECT_EQ(coins(), 450);
  EXPECT_FALSE(loggedContains("Double coins: no positive"));
}

// The double-coins popup also opens over the level-complete popup, which leaves time stopped.
TEST_F(Balances, TheCoinsPopupClosesOnRealTimeWhileTheGameIsStopped) {
  auto* o = make("coin2xpop");
  o->setActive(false);
  // The duration is set while the object is off, so the countdown begins with 3 seconds when it is
  // switched on.
  o->addComponent<RewardToast>()->seconds = 3;
  engine.time.timeScale = 0;
  o->setActive(true);
  // At 60 frames a second, 170 frames are about 2.83 seconds and the 15 more below make 3.08, one
  // on each side of the 3 second limit. Game time stands still throughout.
  frames(170);
  EXPECT_TRUE(o->activeSelf());
  frames(15);
  EXPECT_FALSE(o->activeSelf());
  o->setActive(true);
  // Closing by hand takes effect at once, with no frame in between.
  o->getComponent<RewardToast>()->Close();
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(Balances, CashMachineAnimatesShowsTheMoneyAndClosesTwoSecondsLater) {
  auto controller = std::make_shared<orca::AnimatorController>();
  controller->parameters = {{"money", orca::AnimatorParameterType::Trigger},
                            {"pick", orca::AnimatorParameterType::Trigger}};
  // A single state without transitions means nothing uses up the triggers before they are read.
  orca::AnimatorState idle;
  idle.name = "Idle";
  orca::AnimatorLayer base;
  base.name = "Base";
  base.states.push_back(idle);
  controller->layers.push_back(base);
  auto animated = [&](const char* name) {
    auto* o = make(name);
    o->addComponent<orca::Animator>()->controller = controller;
    return o;
  };
  auto* atm = add<atmdraw>("button");
  atm->atm = animated("atm");
  atm->dummy = animated("dummy");
  atm->canatm = make("canatm");
  atm->dollar = make("dollar");
  atm->money = make("money");
  atm->money->setActive(false);
  orca::Prefs::setInt("Coins", 250);
  frames(1);

  atm->btnmoney();
  EXPECT_EQ(atm->atm->getComponent<orca::Animator>()->parameterValue("money", -1), 1);
  EXPECT_EQ(atm->dummy->getComponent<orca::Animator>()->parameterValue("pick", -1), 1);
  EXPECT_TRUE(atm->money->activeSelf());
  // 1.9 seconds is just short of the two second delay, and 0.15 more makes 2.05, just past it.
  seconds(1.9);
  EXPECT_TRUE(atm->canatm->activeSelf());
  seconds(0.15);
  EXPECT_FALSE(atm->canatm->activeSelf());
  EXPECT_FALSE(atm->dollar->activeSelf());
  // The machine is only for show: the saved balance does not change.
  EXPECT_EQ(coins(), 250);
}

}  // namespace
}  // namespace game::testing
