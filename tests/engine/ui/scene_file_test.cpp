/*
 * Loads a menu from scene text and uses it as a player would, to show that listeners bound in the
 * file reach real methods. The fixture describes LevelList, whose methods write to the vector
 * behind g_heard; load() parses the text into a new scene and activates it; the tests then click,
 * move the slider or read the errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/describe.hpp"
#include "engine/scene/scene_files.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;

namespace {

// Set for the lifetime of one fixture and null otherwise, so LevelList's methods must not run
// outside a test.
std::vector<std::string>* g_heard = nullptr;

struct LevelList : Component {
  void setupLevel(int n) { g_heard->push_back("setupLevel " + std::to_string(n)); }
  void FillValue() { g_heard->push_back("FillValue"); }
};

struct SceneFiles : orca::testing::UiFixture {
  std::vector<std::string> heard;
  SceneFiles() {
    g_heard = &heard;
    // The scene text refers to the class and its methods by these strings, so they have to be
    // described before load() is called.
    describe<LevelList>("LevelList").op("setupLevel", &LevelList::setupLevel).op("FillValue", &LevelList::FillValue);
  }
  ~SceneFiles() override { g_heard = nullptr; }
  // The scene goes to the engine only once the whole text has loaded. On failure it is dropped
  // here, the active scene stays as it was and the reasons are in errors.
  bool load(const std::string& text, LoadErrors& errors) {
    auto scene = std::make_unique<Scene>("ui");
    if (!loadSceneText(text, "ui.yaml", *scene, errors)) return false;
    engine.activateScene(std::move(scene));
    return true;
  }
};

const char* kMenu = R"(objects:
  - name: Manager
    components:
      - class: LevelList
  - name: Canvas
    components:
      - class: Canvas
        sortingOrder: 2
    children:
      - name: Level3
        components:
          - {class: RectTransform, anchoredPosition: [-200, 0], sizeDelta: [160, 100]}
          - {class: Image, color: [0.2, 0.6, 1, 1]}
          - class: Button
            onClick:
              calls:
                - {target: Manager, component: LevelList, method: setupLevel, argument: "3"}
        children:
          - name: Label
            components:
              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              - {class: Text, text: "3", fontSize: 40, alignment: MiddleCenter}
      - name: Rating
        components:
          - {class: RectTransform, anchoredPosition: [200, 0], sizeDelta: [300, 40]}
          - {class: Image}
          - class: Slider
            maxValue: 5
            wholeNumbers: true
            value: 2
            onValueChanged: {calls: [{target: Manager, method: FillValue}]}
)";

}  // namespace

TEST_F(SceneFiles, UiObjectsWithBoundListenersLoadFromASceneFileAndWork) {
  LoadErrors errors;
  ASSERT_TRUE(load(kMenu, errors)) << (errors.empty() ? "" : errors.front().str());
  frames(1);
  GameObject* level = engine.find("Canvas/Level3");
  ASSERT_NE(level, nullptr);
  // The left edge is the screen's middle, less the offset, less half the width: 960 - 200 - 80 =
  // 680.
  EXPECT_NEAR(uiScreenRect(*level)->x, 680, 0.01f);
  click(centre(level));
  // The quoted "3" arrives as an int. The exact match also shows that loading the slider's value
  // of 2 did not fire onValueChanged.
  EXPECT_EQ(heard, (std::vector<std::string>{"setupLevel 3"}));
  Slider* rating = engine.find("Canvas/Rating")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(rating->value(), 2);
  rating->setValue(4);
  EXPECT_EQ(heard.back(), "FillValue");
}

TEST_F(SceneFiles, AMisspeltUiFieldIsAnErrorNamingItsPlace) {
  std::string text = kMenu;
  // Only the key changes, so the YAML itself stays valid and the error has to come from matching
  // the key against Slider's fields.
  text.replace(text.find("wholeNumbers"), 12, "wholeNumber");
  LoadErrors errors;
  EXPECT_FALSE(load(text, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().className, "Slider");
  EXPECT_NE(errors.front().str().find("wholeNumber"), std::string::npos) << errors.front().str();
  EXPECT_GT(errors.front().line, 0);
}
