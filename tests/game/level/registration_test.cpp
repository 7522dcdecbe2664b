/*
 * Checks that the type registry knows the level classes, their callable operations and the
 * enumerations under exact names. Registration fills one shared registry, and the tests only look
 * things up in it. A renamed class, operation or member therefore fails here rather than when
 * content that uses the name is loaded.
 */
#include <gtest/gtest.h>

#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"

namespace game {
namespace {

struct Registered : ::testing::Test {
  Registered() {
    static bool done = (registerGame(), true);
    (void)done;
  }
  // A reference to the shared registry, bound before the constructor body runs; it still sees what
  // registerGame() adds afterwards.
  const orca::TypeRegistry& types = orca::TypeRegistry::get();
};

// Scene files and buttons name these classes and operations letter for letter.
TEST_F(Registered, LevelClassesAndTheirButtonOperations) {
  // An empty operation list checks only that the class is registered.
  struct Case {
    const char* cls;
    std::vector<const char*> ops;
  } cases[] = {
      {"GameManager",
       {"add", "onSuccess", "onFail", "StartOK", "OnPause", "OnResume", "onReload", "onHome", "onHomeSuccess",
        "onNextLevel", "ggggg", "givereward2x", "onRateUs", "SHOWRATEUS", "OnRateUsLater", "onHideObjective",
        "onVideoSkip"}},
      {"LevelManager", {"TaskCompleted", "Failed", "TaskFailed", "ResumeCheckPoint", "EndCutscene"}},
      {"HUD_PopupManager", {"onHideHUD", "onShowHUD", "onhideControl", "onshowcontrol", "ShowMessage", "HideMessage"}},
      {"ObjectiveManager", {}},
      {"LevelStartCutscene", {}},
      {"AudioManager", {}},
      {"SoundManager",
       {"playMusic1", "playMusic2", "PlaySound1", "PlaySound2", "GlobalVolumeChanged", "GlobalMusicVolumeChanged",
        "GlobalSoundVolumeChanged", "saveAudioSetting", "SetStartVolume"}},
      {"levelmanager", {}},
      {"playertexturechange", {}},
      {"RewardedAdsButton2xcoins", {"ShowAd"}},
  };
  for (const Case& c : cases) {
    const orca::ComponentType* t = types.find(c.cls);
    // Stops here if the class is missing, since the loop below goes through the pointer. A missing
    // operation lets the rest be reported too.
    ASSERT_NE(t, nullptr) << c.cls;
    for (const char* op : c.ops) EXPECT_NE(t->op(op), nullptr) << c.cls << "." << op;
  }
}

TEST_F(Registered, EnumerationsKeepTheirNumbers) {
  using Members = std::vector<std::pair<std::string, int>>;
  const orca::TypeDesc* state = types.findType("PlayerState");
  ASSERT_NE(state, nullptr);
  // Compares the whole list, so an added, reordered or renumbered member fails as well as a
  // renamed one.
  EXPECT_EQ(state->members, (Members{{"onFoot", 0}, {"onRide", 1}}));
  const orca::TypeDesc* cut = types.findType("CutSceneType");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->members, (Members{{"none", 0}, {"lerpFwd", 1}, {"lerpBwd", 2}, {"slerp", 3}, {"rotateAround", 4},
                                   {"Animated", 5}}));
  const orca::TypeDesc* task = types.findType("Objectives");
  ASSERT_NE(task, nullptr);
  // The size must hold before fields 0 and 3 are read.
  ASSERT_EQ(task->fields.size(), 4u);
  EXPECT_EQ(task->fields[0].name, "ObjectiveName");
  EXPECT_EQ(task->fields[3].name, "ObjectiveStatus");
}

}  // namespace
}  // namespace game
