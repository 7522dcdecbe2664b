/*
 * Tests the two level lists, which turn saved progress into pictures and markers on a row of
 * buttons, and a choice into saved values and a scene change. The fixture builds the row and can
 * attach either list to it. A test stores its progress first, then adds the list and runs a frame,
 * because the list reads the preferences when it starts. Both lists share "key", the current
 * level, but the main one keeps its unlocked level in "openlevel" and the second in "openlevel2".
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/reflect/type.hpp"
#include "game/frontend/Levelmanager2.hpp"
#include "game/frontend/levelmanager.hpp"
#include "tests/game/frontend/frontend_bench.hpp"

namespace game::testing {
namespace {

using orca::Prefs;

// A row of level buttons, each with its image and three switched children (all off), under
// `Row`; the scene's own picture on every button is "Scene".
struct LevelList : FrontendBench {
  static constexpr int kButtons = 12;
  orca::GameObject* row = nullptr;
  // Sprites are told apart by name alone, which is what pictureOf() returns.
  orca::AssetPtr<orca::Sprite> lock = picture("Lock"), scenePicture = picture("Scene");
  std::vector<orca::AssetPtr<orca::Sprite>> icons;

  LevelList() {
    scene("Loading");
    scene("Menu");
    scene("characterselection");
    scene("Lists");
    for (int i = 0; i < kButtons; ++i) icons.push_back(picture("Icon" + std::to_string(i + 1)));
    buildRow();
  }
  // The row, in the active scene.
  void buildRow() {
    row = make("Row");
    for (int i = 0; i < kButtons; ++i) {
      orca::GameObject& b = rect("Level" + std::to_string(i + 1), row)->gameObject();
      b.getComponent<orca::Image>()->sprite = scenePicture;
      // The order of creation matters, because on(i, c) finds a marker by its child index.
      for (int c = 0; c < 3; ++c) make("Child" + std::to_string(c), &b.transform())->setActive(false);
    }
  }
  // A fresh scene with a fresh row and no saved progress.
  void freshScene() {
    // The load comes before buildRow(), since a row built first would belong to the scene being
    // replaced. It also leaves `row` pointing at the old objects until buildRow() assigns it
    // again.
    ASSERT_TRUE(engine.loadSceneNow("Lists"));
    Prefs::deleteAll();
    buildRow();
  }
  // Indices are zero-based while levels count from 1, so level 4 is button(3).
  orca::GameObject& button(int i) { return row->transform().child(static_cast<size_t>(i))->gameObject(); }
  bool on(int i, int c) { return button(i).transform().child(static_cast<size_t>(c))->gameObject().activeSelf(); }
  std::string pictureOf(int i) { return button(i).getComponent<orca::Image>()->sprite->name; }

  levelmanager* mainList(size_t iconCount = kButtons) {
    auto* list = make("List")->addComponent<levelmanager>();
    list->container = row;
    list->lockImage = lock;
    // `iconCount` may be at most kButtons, the number of icons there are to copy; a smaller count
    // leaves the last buttons without an icon.
    list->levelIcons.assign(icons.begin(), icons.begin() + static_cast<long>(iconCount));
    auto* bar = make("Bar")->addComponent<orca::Scrollbar>();
    list->Scrollbar = bar;
    return list;
  }
  Levelmanager2* secondList() {
    auto* list = make("List2")->addComponent<Levelmanager2>();
    list->container = row;
    list->lockImage = lock;
    list->levelIcons = icons;
    return list;
  }
};

TEST_F(LevelList, AFreshInstallOpensLevelOneOnly) {
  mainList();
  frames(1);
  EXPECT_EQ(Prefs::getInt("openlevel"), 1);
  EXPECT_EQ(Prefs::getInt("key"), 1);
  EXPECT_TRUE(loggedContains("doesnt have key"));
  EXPECT_TRUE(loggedContains("key1openlevel1"));
  EXPECT_EQ(pictureOf(0), "Icon1");
  // Child 0 marks the current level, child 1 the levels before it, and child 2 an unlocked level
  // that has an icon. Level 1 is current with nothing before it, so it has the first and the
  // third.
  EXPECT_TRUE(on(0, 0));
  EXPECT_FALSE(on(0, 1));
  EXPECT_TRUE(on(0, 2));
  for (int i = 1; i < kButtons; ++i) {
    EXPECT_EQ(pictureOf(i), "Lock") << i;
    EXPECT_FALSE(on(i, 0) || on(i, 1) || on(i, 2)) << i;
  }
}

TEST_F(LevelList, UnlockedLevelsShowIconsAndThoseBeforeTheCurrentOneAreMarked) {
  Prefs::setInt("openlevel", 4);
  Prefs::setInt("key", 3);
  auto* list = mainList();
  frames(1);
  EXPECT_EQ(list->level, 3);
  EXPECT_FALSE(loggedContains("doesnt have key"));
  EXPECT_TRUE(loggedContains("key3openlevel4"));
  for (int i = 0; i < kButtons; ++i) {
    SCOPED_TRACE(i);
    // With level 4 unlocked and level 3 current, indices 0 to 3 show icons. Index 2 is the current
    // level, 0 and 1 come before it, and index 3 is open but has only child 2.
    EXPECT_EQ(pictureOf(i), i < 4 ? "Icon" + std::to_string(i + 1) : "Lock");
    EXPECT_EQ(on(i, 0), i == 2);
    EXPECT_EQ(on(i, 1), i < 2);
    EXPECT_EQ(on(i, 2), i < 4);
  }
}

TEST_F(LevelList, ButtonsPastTheIconsKeepTheScenesPicture) {
  Prefs::setInt("openlevel", 6);
  Prefs::setInt("key", 1);
  mainList(3);
  frames(1);
  EXPECT_EQ(pictureOf(2), "Icon3");
  // Index 4 is unlocked, as 4 < 6, but lies past the three icons, so it gets neither an icon, nor
  // a lock, nor child 2. Index 6 is the first locked one.
  EXPECT_EQ(pictureOf(4), "Scene");
  EXPECT_FALSE(on(4, 2));
  EXPECT_EQ(pictureOf(6), "Lock");
}

TEST_F(LevelList, ASavedLevelWithNoButtonStillBuildsTheList) {
  Prefs::setInt("openlevel", 2);
  // Level 40 would be index 39 in a row of 12. The list has to log this and go on, so the pictures
  // below still follow "openlevel".
  Prefs::setInt("key", 40);
  mainList();
  frames(1);
  EXPECT_TRUE(loggedContains("levelmanager: no button for level 40"));
  EXPECT_EQ(pictureOf(1), "Icon2");
  EXPECT_EQ(pictureOf(2), "Lock");
}

TEST_F(LevelList, ADamagedUnlockedLevelOpensLevelOneAgain) {
  for (int saved : {0, -1}) {
    // The saved value is part of the trace because both passes make the same checks.
    SCOPED_TRACE(saved);
    freshScene();
    Prefs::setInt("openlevel", saved);
    Prefs::setInt("key", saved);
    mainList();
    frames(1);
    EXPECT_EQ(Prefs::getInt("openlevel"), 1);
    EXPECT_EQ(Prefs::getInt("key"), 1);
    EXPECT_EQ(pictureOf(0), "Icon1");
  }
  freshScene();
  Prefs::setString("openlevel", "x");  // a text where a number belongs reads as 0
  mainList();
  frames(1);
  EXPECT_EQ(Prefs::getInt("openlevel"), 1);
  EXPECT_TRUE(loggedContains("levelmanager: the saved \"openlevel\" is not a level; level 1 is open again"));
}

TEST_F(LevelList, OnlyAnUnlockedLevelCanBeChosen) {
  Prefs::setInt("openlevel", 4);
  Prefs::setInt("key", 1);
  auto* list = mainList();
  frames(1);
  list->setupLevel(5);
  frames(1);
  EXPECT_EQ(Prefs::getInt("key"), 1);
  EXPECT_NE(engine.activeScene().name(), "Loading");
  // A refused choice still writes the outer line; the inner line appears only once a choice is
  // accepted, so the pair shows how far the call got.
  EXPECT_TRUE(loggedContains("selected level outer4"));
  EXPECT_FALSE(loggedContains("selected level inner4"));
  list->setupLevel(4);
  // The level is saved within the call itself, before another frame runs, whereas the new scene is
  // looked for only after a frame.
  EXPECT_EQ(Prefs::getInt("key"), 4);
  EXPECT_TRUE(loggedContains("selected level inner4"));
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "Loading");
}

TEST_F(LevelList, TheScrollPositionIsKeptBetweenVisits) {
  Prefs::setInt("openlevel", 1);
  auto* list = mainList();
  frames(1);
  EXPECT_FALSE(Prefs::hasKey("ScrollValue"));  // the first visit keeps the scene's position
  list->Scrollbar->setValue(0.75f);
  // ScrollValue() is what stores the bar's position. It is called by hand because the fixture
  // connects no handler to the bar.
  list->ScrollValue();
  EXPECT_FLOAT_EQ(Prefs::getFloat("ScrollValue"), 0.75f);
  // This list gets a new bar of its own, so 0.75 can reach it only through the preferences.
  auto* again = mainList();
  frames(1);
  EXPECT_FLOAT_EQ(again->Scrollbar->value(), 0.75f);
}

// A player who reached a later level by playing on, and never scrolled the list, sees it.
TEST_F(LevelList, NeverScrolledTheListOpensAtTheLevelBeingPlayed) {
  Prefs::setInt("openlevel", 7);
  Prefs::setInt("key", 7);
  auto* list = mainList();
  frames(1);
  // Level 7 is index 6 of 0 to 11, which puts the bar at 6/11, about 0.545.
  EXPECT_FLOAT_EQ(list->Scrollbar->value(), 6.0f / static_cast<float>(kButtons - 1));
}

TEST_F(LevelList, TheBackKeyLeadsToLoadingFromTheMainListAndToTheMenuFromTheSecond) {
  auto* input = engine.addSystem(std::make_unique<orca::InputSystem>(nullptr));
  struct Case {
    bool second;
    const char* scene;
  } cases[] = {{false, "Loading"}, {true, "Menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    freshScene();
    if (c.second) secondList();
    else mainList();
    // Running two frames without a key press lets the list start and shows that it doesn't leave
    // the scene by itself.
    frames(2);
    EXPECT_EQ(engine.activeScene().name(), "Lists");
    input->scripted().tap(orca::KeyCode::Escape);
    frames(1);
    EXPECT_EQ(engine.activeScene().name(), c.scene);
  }
}

TEST_F(LevelList, TheSecondListKeepsItsFirstSixLevelsOpen) {
  secondList();
  frames(1);
  // With nothing saved, the second list stores 6 as its unlocked level, where the main list stores
  // 1.
  EXPECT_EQ(Prefs::getInt("openlevel2"), 6);
  EXPECT_EQ(Prefs::getInt("key"), 1);
  EXPECT_TRUE(loggedContains("doesnt have key"));
  for (int i = 0; i < kButtons; ++i) {
    SCOPED_TRACE(i);
    // The first six buttons keep the scene's picture although icons exist for them; only later
    // unlocked levels get an icon.
    EXPECT_EQ(pictureOf(i), i < 6 ? "Scene" : "Lock");
    EXPECT_EQ(on(i, 0), false);
  }
}

TEST_F(LevelList, TheSecondListShowsIconsUpToItsUnlockedLevelAndLocksTheRest) {
  Prefs::setInt("openlevel2", 9);
  Prefs::setInt("key", 2);
  // Child 0 is switched on beforehand so that a change can be seen. It stays on for the nine
  // unlocked buttons and goes off for the locked ones; in the test above, where it starts off, the
  // list doesn't switch it on.
  for (int i = 0; i < kButtons; ++i) button(i).transform().child(0)->gameObject().setActive(true);
  // The animator starts disabled, so finding it enabled later shows that the list did it.
  button(2).addComponent<orca::Animator>()->setEnabled(false);
  secondList();
  frames(1);
  EXPECT_TRUE(button(2).getComponent<orca::Animator>()->enabled());  // index "key", not "key" - 1
  for (int i = 0; i < kButtons; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pictureOf(i), i < 6 ? "Scene" : i < 9 ? "Icon" + std::to_string(i + 1) : "Lock");
    EXPECT_EQ(on(i, 0), i < 9);
  }
}

TEST_F(LevelList, TheSecondListsChoicesWriteTheLevelAndLeadOn) {
  struct Case {
    // Lambdas without captures convert to a plain function pointer, which lets member, static and
    // by-name calls share one table.
    void (*choose)(Levelmanager2&, int);
    int level;
    int key, playerSelect;
    const char* scene;
  } cases[] = {
      {[](Levelmanager2& l, int n) { l.setupLevel(n); }, 3, 3, 0, "Loading"},
      {[](Levelmanager2& l, int n) { l.setuplevel2(n); }, 3, 3, 1, "Loading"},
      {[](Levelmanager2&, int n) { Levelmanager2::setLevel(n); }, 5, 5, 0, "characterselection"},
      // As a button bound by name in a scene file calls it.
      {[](Levelmanager2& l, int n) {
         // The call goes through the type registry with its argument wrapped in a Value, so it
         // also depends on setLevel being registered under that name.
         orca::TypeRegistry::get().find("Levelmanager2")->op("setLevel")->call(l, orca::Value(n));
       },
       4, 4, 0, "characterselection"},
      {[](Levelmanager2& l, int n) { l.setuplevel2(n); }, 7, 1, 0, "Lists"},  // locked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    freshScene();
    auto* list = secondList();
    // The list must start before the choice, because its first frame stores the defaults: six open
    // levels and "key" 1. That is why level 7 is refused in the last case and "key" is still 1.
    frames(1);
    c.choose(*list, c.level);
    frames(1);
    EXPECT_EQ(Prefs::getInt("key"), c.key);
    // Of these choices, only an accepted setuplevel2() leaves PlayerSelect at 1.
    EXPECT_EQ(Prefs::getInt("PlayerSelect"), c.playerSelect);
    EXPECT_EQ(engine.activeScene().name(), c.scene);
  }
}

TEST_F(LevelList, TheSecondListsUnlockPaysOnlyWhenItRaisesTheLevel) {
  Prefs::setInt("openlevel2", 6);
  // UpdateLevel() is static and works on the preferences alone, so no list is needed. The first
  // call raises 6 to 7 and pays 100; the repeat and the lower level change nothing, so the total
  // stays 100.
  Levelmanager2::UpdateLevel(7);
  Levelmanager2::UpdateLevel(7);
  Levelmanager2::UpdateLevel(3);
  EXPECT_EQ(Prefs::getInt("openlevel2"), 7);
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 100);
  // The main list's key was never written here and reads as 0, so the second list's unlock leaves
  // it alone.
  EXPECT_EQ(Prefs::getInt("openlevel"), 0);
}

}  // namespace
}  // namespace game::testing
