#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/LoadingBarScript.hpp"
#include "game/frontend/LoadingImageAnimation.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

// A scene whose background load reports the given progress values, one per frame.
class SteppedLoad : public orca::SceneLoadJob {
 public:
  explicit SteppedLoad(std::vector<float> steps) : steps_(std::move(steps)) {}
  float advance(orca::Scene&) override { return i_ < steps_.size() ? steps_[i_++] : 1.0f; }

 private:
  std::vector<float> steps_;
  size_t i_ = 0;
};

struct Loading : FrontendBench {
  LoadingBarScript* bar = nullptr;

  // A loading bar that loads the scene "Level".
  void loadingBar() {
    engine.registerScene("Level", [] { return std::make_unique<SteppedLoad>(std::vector<float>{0.2f, 0.5f, 0.9f, 0.99f}); });
    bar = make("Bar")->addComponent<LoadingBarScript>();
    bar->SceneName = "Level";
    bar->m_Text = make("Text")->addComponent<orca::Text>();
    auto* img = make("Fill")->addComponent<orca::Image>();
    img->type = orca::ImageType::Filled;
    bar->loadingbar = img;
  }
};

TEST_F(Loading, TheTextAndTheBarFollowTheBackgroundLoad) {
  // What the screen shows at the end of each frame, until the loaded scene takes over (the last
  // value, 99%, shows in the frame the load completes in, which also ends the loading screen).
  loadingBar();
  std::vector<std::pair<std::string, float>> shown;
  orca::Ref<LoadingBarScript> alive = bar;
  for (int i = 0; i < 10 && alive; ++i) {
    frames(1);
    if (alive && !bar->m_Text->text.empty()) shown.emplace_back(bar->m_Text->text, bar->loadingbar->fillAmount());
  }
  EXPECT_TRUE(loggedContains("Pro :0"));
  const std::vector<std::pair<std::string, float>> expected = {{"0%", 0.0f}, {"20%", 0.6f}, {"50%", 1.0f}, {"90%", 1.0f}};
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].first, expected[i].first);
    EXPECT_NEAR(shown[i].second, expected[i].second, 1e-6);
  }
  EXPECT_EQ(engine.activeScene().name(), "Level");
}

// A level that cannot be built (a progress below 0 is a failed load) sends the player back to
// the menu rather than leaving them on the loading screen.
TEST_F(Loading, ALoadThatFailsGoesBackToTheMenu) {
  loadingBar();
  engine.registerScene("Broken", [] { return std::make_unique<SteppedLoad>(std::vector<float>{0.3f, -1.0f}); });
  engine.registerScene("Menu", orca::sceneFromCode([](orca::Scene&) {}));
  bar->SceneName = "Broken";
  frames(6);
  EXPECT_EQ(engine.activeScene().name(), "Menu");
  EXPECT_TRUE(loggedContains("Loading: 'Broken' could not be loaded; back to the Menu"));
}

TEST_F(Loading, TheProgressReadsInItsShortestForm) {
  struct Case {
    float progress;
    const char* text;
  } cases[] = {{0.0f, "0%"}, {0.2f, "20%"}, {0.45f, "45%"}, {0.5f, "50%"}, {1.0f, "100%"}, {0.333f, "33.3%"},
                {0.05f + 0.9f * (250.0f / 1500.0f), "20%"}, {0.123456f, "12.3456%"}};
  for (const Case& c : cases) EXPECT_EQ(LoadingBarScript::percentText(c.progress), c.text) << c.progress;
}

TEST_F(Loading, ASingleFlashingPictureGoesOnAndOffASecondLater) {
  auto* anim = make("Pictures")->addComponent<LoadingImageAnimation>();
  auto* img = make("Picture")->addComponent<orca::Image>();
  img->setEnabled(false);
  anim->loadingimage = {img};
  frames(1);
  EXPECT_TRUE(img->enabled());
  EXPECT_EQ(anim->random, 0);
  EXPECT_EQ(count("0"), 1);
  seconds(0.9);
  EXPECT_TRUE(img->enabled());
  EXPECT_EQ(img->renderAlpha(), 1.0f);
  // From a second on, every frame's ending sequence switches it off again, after that frame's
  // new sequence switched it on, and starts fading it.
  seconds(0.2);
  EXPECT_FALSE(img->enabled());
  frames(1);
  EXPECT_FALSE(img->enabled());
  EXPECT_LT(img->renderAlpha(), 1.0f);
}

TEST_F(Loading, AnEndingSequenceSwitchesOffThePictureChosenInItsOwnLastFrame) {
  auto* anim = make("Pictures")->addComponent<LoadingImageAnimation>();
  std::vector<orca::Image*> imgs;
  for (int i = 0; i < 3; ++i) {
    imgs.push_back(make("P" + std::to_string(i))->addComponent<orca::Image>());
    anim->loadingimage.push_back(imgs.back());
  }
  frames(1);
  seconds(1.0);
  // The sequence that ended this frame switched off the picture chosen in this frame.
  EXPECT_FALSE(imgs[static_cast<size_t>(anim->random)]->enabled());
}

TEST_F(Loading, NoPicturesIsAMissingReferenceNotACrash) {
  make("Pictures")->addComponent<LoadingImageAnimation>();
  frames(3);
  EXPECT_TRUE(loggedContains("Missing reference: LoadingImageAnimation.loadingimage"));
}

}  // namespace
}  // namespace game::testing
