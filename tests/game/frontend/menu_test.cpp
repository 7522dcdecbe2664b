/*
 * Tests the menu and the panel manager by calling their handlers directly, as buttons would, and
 * looking at the objects they change. The Menu fixture supplies popups, advert components and web
 * page settings; the Panels fixture supplies rectangles placed at their hidden positions. Most
 * tests run one frame first so that the component starts, then advance time to just before or just
 * after an expected moment. Those durations therefore belong together with the delays and slide
 * times of the tested classes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/settings.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/economy/InterstitialAdExample.hpp"
#include "game/economy/RewardedAdsButton100coins.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/frontend/UIManager.hpp"
#include "game/frontend/menu.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

using orca::Prefs;
using orca::vec2;

struct Menu : FrontendBench {
  menu* m = nullptr;

  Menu() {
    // The pages go into the global settings, not into the component, and the web button test
    // expects exactly these addresses back.
    orca::Settings::global().loadText(R"(
[web]
store_page = "https://store.example.org/orca"
more_games_page = "https://store.example.org/more"
privacy_policy_page = "https://example.org/privacy"
)", "shipped");
    m = make("Menu")->addComponent<menu>();
    m->exitpopup = make("ExitPopup");
    // The popups start hidden so that a test can see the menu switch one on.
    m->exitpopup->setActive(false);
    m->crosspromo = make("CrossPromo");
    m->crosspromo->setActive(false);
    m->privacypop = make("Privacy");
    m->privacypop->setActive(false);
    orca::GameObject* ads = make("Ads");
    m->intad = ads->addComponent<InterstitialAdExample>();
    m->rew = ads->addComponent<RewardedAdsButton100coins>();
    m->coin2x = ads->addComponent<RewardedAdsButton2xcoins>();
  }
};

TEST_F(Menu, ThePrivacyNoticeShowsOnTheFirstStartOnly) {
  frames(1);
  EXPECT_TRUE(m->privacypop->activeSelf());
  EXPECT_EQ(Prefs::getInt("pp"), 1);
  m->privacyclose();
  EXPECT_FALSE(m->privacypop->activeSelf());

  scene("Menu again");
  // The load replaces the scene that `m` belongs to, so only `again` is used from here on. The
  // preferences survive, and "pp" is already 1, which keeps the second notice hidden.
  engine.loadSceneNow("Menu again");
  auto* again = make("Menu")->addComponent<menu>();
  again->privacypop = make("Privacy");
  again->privacypop->setActive(false);
  frames(1);
  EXPECT_FALSE(again->privacypop->activeSelf());
}

TEST_F(Menu, AMenuEnteredPausedRunsTimeAgainAndShowsTheBannerAtTheTopAfterTwoAndAHalfSeconds) {
  // Time is stopped before the first frame so that the menu finds it stopped when it starts.
  engine.time.timeScale = 0;
  frames(1);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_EQ(adverts->bannerPosition(), orca::BannerPosition::TOP_CENTER);
  seconds(2.4);
  EXPECT_EQ(adverts->bannerPlacement(), "");
  // Together with the 2.4 seconds above this makes 2.55, so the two checks lie on either side of
  // the 2.5 second delay.
  seconds(0.15);
  EXPECT_EQ(adverts->bannerPlacement(), "Banner_Android");
}

TEST_F(Menu, TheExitPopupStaysExactlyOneSecondOfGameTimeAfterNo) {
  frames(1);
  m->exit();
  EXPECT_TRUE(m->exitpopup->activeSelf());
  m->exitno();
  seconds(0.98);
  EXPECT_TRUE(m->exitpopup->activeSelf());
  // The 30 frames at time scale 0 must not count towards the delay. Game time comes to 0.98 before
  // the pause and 1.02 after the last step, on either side of the full second.
  engine.time.timeScale = 0;
  frames(30);
  EXPECT_TRUE(m->exitpopup->activeSelf());
  engine.time.timeScale = 1;
  seconds(0.04);
  EXPECT_FALSE(m->exitpopup->activeSelf());
  m->exityes();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Menu, TheWebButtonsOpenTheirSettingsPages) {
  frames(1);
  m->rateus();
  m->Moregames();
  m->privacylink();
  EXPECT_EQ(web->opened, (std::vector<std::string>{"https://store.example.org/orca", "https://store.example.org/more",
                                                    "https://example.org/privacy"}));
}

TEST_F(Menu, PlayOpensTheCrossPromotionPanelAndTheDoubleCoinsVideoIsLogged) {
  frames(1);
  m->play();
  EXPECT_TRUE(m->crosspromo->activeSelf());
  m->givereward2x();
  EXPECT_TRUE(loggedContains("show reward video"));
}

struct Panels : FrontendBench {
  UIManager* ui = nullptr;
  orca::RectTransform *rate, *shop, *daily, *characters;
  std::vector<orca::RectTransform*> opening;

  Panels() {
    ui = make("UI")->addComponent<UIManager>();
    for (int i = 0; i < 4; ++i) {
      // The panels start at y = -1500, -1501, -1502 and -1503, so none is home before the opening
      // moves it.
      opening.push_back(rect("Panel" + std::to_string(i), nullptr, {0, -1500.0f - i}));
      ui->rectTransforms.push_back(opening.back());
    }
    // These starting places are also the hidden positions that the popups are expected to return
    // to.
    ui->RateusPopup = rate = rect("Rate", nullptr, {-820, 0});
    ui->ShopPopup = shop = rect("Shop", nullptr, {0, 1300});
    ui->DailyReward = daily = rect("Daily", nullptr, {0, -1600});
    ui->CharacterSelection = characters = rect("Characters");
    characters->scale = {0, 0, 0};
  }
  // The comparison is exact, so a slide has to finish on its target itself and not merely near it.
  bool home(orca::RectTransform* r) { return r->anchoredPosition == vec2(0, 0); }
};

TEST_F(Panels, TheOpeningSlidesFourPanelsInOneAfterAnotherAndThenAllowsTheDailyReward) {
  frames(1);
  EXPECT_FALSE(ui->canshowReward);
  // Each panel starts a second (two before the last) after the one before and takes half a second.
  struct Mark {
    double at;
    int panelsHome;
  } marks[] = {{0.55, 1}, {1.55, 2}, {2.55, 3}, {4.0, 3}, {4.55, 4}};
  double now = 0;
  for (const Mark& k : marks) {
    // The marks are absolute times while seconds() advances by a difference: from 0.55 to 1.55 it
    // runs 1.0.
    seconds(k.at - now);
    now = k.at;
    int n = 0;
    for (auto* p : opening) n += home(p);
    // The third panel starts at 2 and is home by 2.5. The last starts at 4, so three are home at
    // 4.0 and four at 4.55.
    EXPECT_EQ(n, k.panelsHome) << k.at;
    EXPECT_FALSE(ui->canshowReward) << k.at;
  }
  // This reaches 5.1 seconds. The flag was still off at 4.55, so the opening ends some time after
  // the last panel is home.
  seconds(0.55);
  EXPECT_TRUE(ui->canshowReward);
  EXPECT_TRUE(loggedContains("False"));
  EXPECT_TRUE(loggedContains("True"));
}

TEST_F(Panels, ADailyRewardAskedForDuringTheOpeningWaitsForItsEnd) {
  frames(1);
  seconds(1.0);
  ui->ShowDailyReward();
  // The request was made at 1.0, so this is 4.8 seconds in and the panel still waits; it is moving
  // at 5.3 and home by 6.4.
  seconds(3.8);
  EXPECT_EQ(daily->anchoredPosition, vec2(0, -1600));
  seconds(0.5);  // the opening has ended: the panel is on its way
  EXPECT_GT(daily->anchoredPosition.y, -1600);
  EXPECT_EQ(daily->anchoredPosition.y, std::round(daily->anchoredPosition.y));  // whole units
  seconds(1.1);
  EXPECT_TRUE(home(daily));
  ui->ShowDailyReward();  // once the opening is over it goes at once
  // Hiding right after showing, with no frame between, must win: the panel ends at its hidden
  // place.
  ui->HideDailyReward();
  seconds(1.1);
  EXPECT_EQ(daily->anchoredPosition, vec2(0, -1600));
}

TEST_F(Panels, PopupsComeToTheCentreAndGoBackToTheirHiddenPlaces) {
  struct Case {
    // The lambdas capture the fixture by reference, which a plain function pointer can't hold,
    // hence std::function.
    std::function<void()> show, hide;
    orca::RectTransform* popup;
    vec2 hidden;
  } cases[] = {{[&] { ui->showRateus(); }, [&] { ui->hideRateus(); }, rate, {-820, 0}},
               {[&] { ui->showShop(); }, [&] { ui->hidesShop(); }, shop, {0, 1300}}};
  frames(1);
  for (const Case& c : cases) {
    c.show();
    // A slide takes half a second, so this looks at it midway; the next 0.3 seconds bring it past
    // the end.
    seconds(0.25);
    EXPECT_FALSE(home(c.popup));
    EXPECT_EQ(c.popup->anchoredPosition, glm::round(c.popup->anchoredPosition));  // whole units
    seconds(0.3);
    EXPECT_TRUE(home(c.popup));
    c.hide();
    seconds(0.55);
    EXPECT_EQ(c.popup->anchoredPosition, c.hidden);
  }
}

TEST_F(Panels, TheCharacterPanelScalesUpAndBackToNothingOverASecondEach) {
  frames(1);
  ui->MenuPlay();
  seconds(0.5);
  // The tolerance leaves room for the frame steps, which needn't land on exactly half a second.
  EXPECT_NEAR(characters->scale.x, 0.5f, 0.05f);
  seconds(0.55);
  EXPECT_EQ(characters->scale, orca::vec3(1, 1, 1));
  ui->ShowMenu();
  seconds(1.05);
  EXPECT_EQ(characters->scale, orca::vec3(0, 0, 0));
}

TEST_F(Panels, WithFewerThanFourPanelsTheOpeningStopsAndTheDailyRewardNeverShows) {
  // The list is cut before the first frame, since the opening starts then. It stops at the missing
  // third panel and never sets the flag, so the request waits for good; 8 seconds is well beyond a
  // full opening of about 5.
  ui->rectTransforms.resize(2);
  frames(1);
  ui->ShowDailyReward();
  seconds(8);
  EXPECT_TRUE(home(opening[0]) && home(opening[1]));
  EXPECT_FALSE(ui->canshowReward);
  EXPECT_EQ(daily->anchoredPosition, vec2(0, -1600));
  EXPECT_TRUE(loggedContains("Missing reference: UIManager.rectTransforms"));
}

}  // namespace
}  // namespace game::testing
