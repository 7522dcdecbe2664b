/*
 * Tests the screens before play: the difficulty buttons, the character choice and the tabbed
 * avatar panel. The first two store a number in orca::Prefs and load a scene, which becomes active
 * a frame later, so the tests run a frame before asking for its name. The tabs tests follow a
 * timed slide of the panel and look at its position and active page between steps.
 */
#include "engine/services/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "game/frontend/AvatarManager.hpp"
#include "game/frontend/PlayerSelection.hpp"
#include "game/frontend/selectmode.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

using orca::Prefs;

// Registers the scenes that the buttons load, so that current() can report where a press led.
struct Selection : FrontendBench {
  Selection() {
    for (const char* s : {"Loading", "GodzillaLevel", "HulkLevel"}) scene(s);
  }
  std::string current() { return engine.activeScene().name(); }
};

TEST_F(Selection, TheDifficultyButtonsStoreTheirValueAndLoadTheLoadingScreen) {
  struct Case {
    const char* button;
    int clowns;
    bool logs;
  } cases[] = {{"easy", 2, true}, {"medium", 3, false}, {"difficult", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    scene("Select");
    // The case before ended in the Loading scene, so a fresh Select scene is opened and gets its
    // own selectmode.
    engine.loadSceneNow("Select");
    const uint64_t mark = orca::Log::mark();
    auto* mode = make("Mode")->addComponent<selectmode>();
    frames(1);
    EXPECT_EQ(selectmode::instance, mode);
    if (c.clowns == 2) mode->easy();
    if (c.clowns == 3) mode->medium();
    if (c.clowns == 4) mode->difficult();
    EXPECT_EQ(Prefs::getInt("clowns"), c.clowns);
    EXPECT_EQ(mode->speed, c.clowns);
    EXPECT_EQ(orca::Log::contains("clicked", mark), c.logs);
    frames(1);
    EXPECT_EQ(current(), "Loading");
  }
}

TEST_F(Selection, TheDifficultyIsReadBackWhenTheScreenStarts) {
  Prefs::setInt("clowns", 4);
  auto* mode = make("Mode")->addComponent<selectmode>();
  frames(1);
  EXPECT_EQ(mode->speed, 4);
}

// The scene names do not follow the method names: OnPlayKong leads to GodzillaLevel and
// OnPlayGodzilla to HulkLevel.
TEST_F(Selection, TheCharacterIsStoredAndEachPlayButtonLoadsItsScene) {
  auto* select = make("Select")->addComponent<PlayerSelection>();
  select->Selectplayer(1);
  EXPECT_EQ(Prefs::getInt("PlayerSelect"), 1);
  select->Selectplayer(0);
  EXPECT_EQ(Prefs::getInt("PlayerSelect"), 0);
  select->OnPlayKong();
  frames(1);
  EXPECT_EQ(current(), "GodzillaLevel");
  // The first component belonged to the scene that was just replaced, so a new one is made.
  make("Select")->addComponent<PlayerSelection>()->OnPlayGodzilla();
  frames(1);
  EXPECT_EQ(current(), "HulkLevel");
}

// Three tabs in a toggle group over three pages.
struct Tabs : FrontendBench {
  AvatarManager* tabs = nullptr;
  orca::ToggleGroup* group = nullptr;
  Tabs() {
    tabs = make("Tabs")->addComponent<AvatarManager>();
    tabs->Container = rect("Panel");
    group = make("Group")->addComponent<orca::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      tabs->ItemsContainers.emplace_back(make("Page" + std::to_string(i), &tabs->Container->gameObject().transform()));
      auto* toggle = make("Tab" + std::to_string(i))->addComponent<orca::Toggle>();
      // Sets the starting state silently; no tab change may run before the pages are all in place.
      toggle->setIsOnWithoutNotify(i == 0);
      toggle->group = group;
      AvatarManager* self = tabs;
      // The bool is ignored, so a toggle turning off calls TabChange as well as one turning on.
      toggle->onValueChanged.addListener([self, i](bool) { self->TabChange(i); });
      tabs->toggles.emplace_back(toggle);
    }
    frames(1);
  }
  orca::vec2 at() const { return tabs->Container->anchoredPosition; }
  bool shows(int page) const { return tabs->ItemsContainers[static_cast<size_t>(page)]->activeSelf(); }
};

TEST_F(Tabs, OnlyTheFirstPageShowsAtTheStart) {
  EXPECT_TRUE(shows(0));
  EXPECT_FALSE(shows(1));
  EXPECT_FALSE(shows(2));
}

// The panel goes to x = -333 and back, about a quarter second each way. At 0.125 s it is partway
// out with page 0 still on; at 0.265 s page 2 is on and the panel is returning; at 0.515 s it
// rests at 0.
TEST_F(Tabs, ATabChangeSlidesOutSwapsThePageOutOfViewAndSlidesBackInHalfASecondLater) {
  tabs->toggles[2]->setIsOn(true);  // tab 0 turns off, tab 2 on: both report
  seconds(0.125);
  EXPECT_LT(at().x, -100);
  EXPECT_GT(at().x, -250);
  EXPECT_EQ(at().x, std::round(at().x));  // whole units
  EXPECT_TRUE(shows(0));                  // not swapped while it is still in view
  seconds(0.14);
  EXPECT_FALSE(shows(0));
  EXPECT_FALSE(shows(1));
  EXPECT_TRUE(shows(2));
  EXPECT_GT(at().x, -333);
  seconds(0.25);
  EXPECT_EQ(at(), orca::vec2(0, 0));
  EXPECT_TRUE(shows(2));
}

TEST_F(Tabs, ATabTurnedOffSlidesThePanelOutWithoutSwappingAnything) {
  // Without this the group would not let its last active tab turn off.
  group->allowSwitchOff = true;
  tabs->toggles[0]->setIsOn(false);
  seconds(0.3);
  // No tab is on to bring the panel back, so it stays out with page 0 still active.
  EXPECT_EQ(at(), orca::vec2(-333, 0));
  EXPECT_TRUE(shows(0));
}

}  // namespace
}  // namespace game::testing
