// What the services put on screen, through the UI toolkit, checked headless: the fader's
// squares, the test-advert card and banner, and the daily-reward panel.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "engine/scene/templates.hpp"
#include "engine/services/ads/test_advert_provider.hpp"
#include "engine/services/ads/test_advert_view.hpp"
#include "engine/services/daily_reward_panel.hpp"
#include "engine/services/daily_rewards.hpp"
#include "engine/services/register_services.hpp"
#include "engine/services/screen_fader.hpp"
#include "engine/services/tween.hpp"
#include "engine/services/ui_build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_draw.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct ServicesUi : ::testing::Test, orca::testing::EngineFixture {
  ScriptedUiInput* pointer = nullptr;
  ServicesUi() {
    static bool registered = (registerUi(), true);
    (void)registered;
    engine.screen.width = 1920;
    engine.screen.height = 1080;
    auto* events = engine.addSystem(std::make_unique<EventSystem>());
    auto in = std::make_unique<ScriptedUiInput>();
    pointer = in.get();
    events->setInput(std::move(in));
  }
  void click(GameObject* o) {
    const vec2 at = uiScreenRect(*o)->center();
    pointer->press(at);
    frames(1);
    pointer->release();
    frames(1);
  }
  size_t quadsFrom(const GameObject* o) {
    DrawList list = drawCanvases();
    return std::count_if(list.quads.begin(), list.quads.end(), [o](const UiQuad& q) { return q.source == o; });
  }
};

}  // namespace

TEST_F(ServicesUi, TheStandardFaderDrawsItsSquaresOverTheScreen) {
  ScreenFader* fader = ScreenFader::create();
  fader->amount = 0;
  frames(1);
  EXPECT_EQ(quadsFrom(&fader->gameObject()), 0u);
  fader->amount = 1;
  DrawList list = drawCanvases();
  float area = 0;
  for (const UiQuad& q : list.quads)
    if (q.source == &fader->gameObject()) area += (q.corners[2].x - q.corners[0].x) * (q.corners[2].y - q.corners[0].y);
  EXPECT_NEAR(area, 1920.0f * 1080.0f, 1.0f);
}

TEST_F(ServicesUi, TheAdvertCardCountsDownAndItsButtonsSkipAndClick) {
  std::vector<std::string> heard;
  struct Listener : Component, AdvertShowListener {
    std::vector<std::string>* heard;
    void OnAdShowFailure(std::string, AdvertShowError, std::string) override { heard->push_back("failure"); }
    void OnAdShowStart(std::string) override { heard->push_back("start"); }
    void OnAdShowClick(std::string) override { heard->push_back("click"); }
    void OnAdShowComplete(std::string, AdvertCompletion c) override { heard->push_back(name(c)); }
  };
  auto* listener = make("listener")->addComponent<Listener>();
  listener->heard = &heard;
  auto* ads = static_cast<TestAdvertProvider*>(engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>()));
  TestAdvertView* view = TestAdvertView::create(*ads);
  ads->initialize("1234567", true, nullptr);
  ads->load("Rewarded_Android", nullptr);
  seconds(1);
  EXPECT_FALSE(view->card()->activeSelf());
  ads->show("Rewarded_Android", listener);
  seconds(1.5);
  ASSERT_TRUE(view->card()->activeSelf());
  EXPECT_EQ(view->countdown()->text, "Ends in 4");
  click(view->card());
  click(&view->skipButton()->gameObject());
  EXPECT_FALSE(view->card()->activeSelf());
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "click", "SKIPPED"}));
}

TEST_F(ServicesUi, TheBannerStripSitsAtItsPosition) {
  auto* ads = static_cast<TestAdvertProvider*>(engine.addSystem<AdvertService>(std::make_unique<TestAdvertProvider>()));
  TestAdvertView* view = TestAdvertView::create(*ads);
  ads->initialize("1234567", true, nullptr);
  ads->setBannerPosition(BannerPosition::TOP_CENTER);
  ads->showBanner("Banner_Android");
  seconds(1);
  ASSERT_TRUE(view->banner()->activeInHierarchy());
  Rect r = *uiScreenRect(*view->banner());
  EXPECT_NEAR(r.yMax(), 1080, 0.5f);
  EXPECT_NEAR(r.center().x, 960, 0.5f);
  ads->hideBanner();
  frames(1);
  EXPECT_FALSE(view->banner()->activeInHierarchy());
}

namespace {

struct PanelTest : ServicesUi {
  int64_t now = 20000 * 86400 + 8 * 3600;
  PanelTest() {
    Prefs::openInMemory();
    DailyRewardsConfig c;
    c.calendar = {10, 20, 30};
    DailyRewards::setGlobal(std::make_unique<DailyRewards>(c, [this] { return now; }));
  }
  ~PanelTest() override {
    DailyRewards::setGlobal(nullptr);
    Prefs::close();
  }
};

}  // namespace

TEST_F(PanelTest, ClaimingTodaysPrizeCreditsCoinsAndTheButtonWaitsForTomorrow) {
  Prefs::setInt("Coins", 5);
  GameObject* canvas = make("Canvas");
  canvas->addComponent<Canvas>();
  DailyRewardPanel* panel = DailyRewardPanel::create(canvas);
  frames(1);
  ASSERT_EQ(panel->dayTexts.size(), 3u);
  EXPECT_EQ(panel->dayTexts[1]->text, "Day 2\n20");
  EXPECT_EQ(panel->claimText->text, "Claim 10");
  click(&panel->claimButton->gameObject());
  EXPECT_EQ(Prefs::getInt("Coins"), 15);
  EXPECT_FALSE(panel->claimButton->interactable);
  EXPECT_EQ(panel->claimText->text, "Next prize in 16:00:00");
  click(&panel->claimButton->gameObject());
  EXPECT_EQ(Prefs::getInt("Coins"), 15);
  now += 16 * 3600;
  frames(1);
  EXPECT_EQ(panel->claimText->text, "Claim 20");
  EXPECT_EQ(panel->dayImages[0]->color, panel->takenColor);
  EXPECT_EQ(panel->dayImages[1]->color, panel->todayColor);
  click(&panel->timedButton->gameObject());
  EXPECT_EQ(Prefs::getInt("Coins"), 40);
  EXPECT_EQ(panel->timedText->text, "Free coins in 4:00:00");
}

TEST_F(ServicesUi, TheBuiltInTemplateMakesACoveredFaderThatClears) {
  static bool registered = (registerServices(), true);
  (void)registered;
  Templates::addText(ScreenFader::kTemplate, ScreenFader::templateText(), "fader.yaml");
  GameObject* copy = Templates::instantiate(ScreenFader::kTemplate);
  ASSERT_NE(copy, nullptr);
  ScreenFader* fader = copy->getComponentInChildren<ScreenFader>();
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(fader->amount, 1.0f);
  EXPECT_GT(quadsFrom(&fader->gameObject()), 100u);
  fader->fadeOut(1);
  seconds(1.1);
  EXPECT_EQ(quadsFrom(&fader->gameObject()), 0u);
  Templates::clear();
}

TEST_F(ServicesUi, TweensMoveAndScaleTheToolkitsRectangles) {
  GameObject* canvas = make("Canvas");
  canvas->addComponent<Canvas>();
  Image* panel = ui::image(canvas, "Popup", {-820, 0}, {400, 300}, {1, 1, 1, 1});
  RectTransform* r = RectTransform::of(panel->gameObject());
  Tween::moveAnchored(*r, {0, 0}, 0.5f, {.snap = true});
  Tween::scale(*r, {0, 0, 0}, 1.0f);
  seconds(0.5);
  EXPECT_EQ(r->anchoredPosition, vec2(0, 0));
  EXPECT_NEAR(r->scale.x, 0.5f, 1e-3);
  seconds(0.5);
  EXPECT_EQ(r->scale, vec3(0));
  EXPECT_NEAR(uiScreenRect(panel->gameObject())->width, 0.0f, 1e-3);
}
