/*
 * Follows the level manager from its start through the opening cutscene and typed description, the
 * tasks with their countdown, and the ways a level ends. Its start reads the catalogue, the start
 * options and the stored level, so tests that alter these do so after load() and before the first
 * frame. Tasks are completed by name in catalogue order; the last one leads to the success popup,
 * while an expired timer or a reported failure leads to the fail popup.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelStartCutscene.hpp"
#include "tests/game/level/level_scene.hpp"

using orca::Prefs;

namespace game::testing {
namespace {

using LevelManagerTest = LevelScene;

// Rounds to three decimals, because turning angles into a rotation and back leaves small float
// errors that an exact comparison would trip over.
orca::vec3 rounded(orca::vec3 v) { return glm::round(v * 1000.0f) / 1000.0f; }

TEST_F(LevelManagerTest, StartRecordsTheLevelAndBuildsTheObjectiveList) {
  // A leftover value, so reading 0 after the start proves it was reset.
  Prefs::setInt("lapcount", 5);
  startLevel(3);
  EXPECT_EQ(LevelManager::instance, lm);
  EXPECT_EQ(LevelManager::Instance, lm);
  EXPECT_EQ(gm->levelManager.get(), lm);
  EXPECT_EQ(lm->LevelName, "3");
  EXPECT_EQ(lm->LevelNumber, 3);
  EXPECT_EQ(Prefs::getInt("lapcount"), 0);
  EXPECT_EQ(lm->ObjectiveCount, 2);
  EXPECT_EQ(lm->CurrentObjectiveCount, 1);
  EXPECT_EQ(lm->ObjectiveName, "FindFood");
  EXPECT_EQ(lm->ObjectiveTimer, 65.5f);
  EXPECT_EQ(lm->des, (std::vector<std::string>{"Find food", "Return home"}));
  EXPECT_EQ(lm->AllDescriptions, lm->des);
  ASSERT_EQ(hud->ObjectiveList->options.size(), 2u);
  EXPECT_EQ(hud->ObjectiveList->options[1].text, "Return home");
  EXPECT_EQ(hud->ObjectiveList->value(), 0);
}

TEST_F(LevelManagerTest, TasksAdvanceInCatalogueOrderAndOthersAreIgnored) {
  playLevel(2);
  orca::AudioSource& sound = *object("Audio").getComponent<orca::AudioSource>();
  seconds(0.2);  // the OK button's click has ended

  // "ReturnHome" is a real task but not yet due; neither it nor the wrongly cased name may change
  // the progress, the list or the sound.
  lm->TaskCompleted("ReturnHome");  // not the current task
  lm->TaskCompleted("findfood");    // names are case-sensitive
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  EXPECT_EQ(lm->ObjectiveName, "FindFood");
  EXPECT_EQ(hud->ObjectiveList->value(), 0);
  EXPECT_EQ(sound.voiceCount(), 0);

  lm->TaskCompleted("FindFood");
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_EQ(lm->ObjectiveName, "ReturnHome");
  // Moving to the next task replaces the time left with that task's own 20 s rather than adding to
  // it.
  EXPECT_EQ(lm->ObjectiveTimer, 20.0f);
  EXPECT_EQ(hud->ObjectiveList->value(), 1);
  EXPECT_EQ(sound.voiceCount(), 1);  // the task sound

  lm->TaskCompleted("ReturnHome");
  EXPECT_FALSE(lm->UseTimer);
  EXPECT_TRUE(active("EventCamera"));
  // No frame has run since the first task sound began, so it still counts beside the win sound.
  EXPECT_EQ(sound.voiceCount(), 2);  // the win over the task sound
  seconds(1.05);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
}

TEST_F(LevelManagerTest, CountdownTextsBeforeOkWhileRunningAndNearTheEnd) {
  startLevel(2);
  // 65.5 s reads as one minute and five seconds, with the fraction dropped. Before OK the numbers
  // have no leading zeros; once the timer runs they are padded to two digits.
  EXPECT_EQ(text("HUD/TimePanel/TimeText"), "1 : 5");
  gm->StartOK();
  frames(1);
  EXPECT_EQ(text("HUD/TimePanel/TimeText"), " 01 : 05");
  // With the frame above, about 56.32 s have run, which leaves 65.5 - 56.32 = 9.18 s and so shows
  // nine seconds.
  seconds(56.3);
  EXPECT_EQ(text("HUD/TimePanel/TimeText"), " 00 : 09");
  EXPECT_EQ(lm->minute, 0);
  EXPECT_EQ(lm->Seconds, 9);
}

TEST_F(LevelManagerTest, AnExpiredCountdownFailsTheLevelOnce) {
  startLevel(2);
  // Shortened before StartOK() starts the timer, so it expires within the 0.55 s below instead of
  // after a minute.
  lm->ObjectiveTimer = 0.5f;
  gm->StartOK();
  seconds(0.55);
  EXPECT_FALSE(lm->UseTimer);
  // Failing sets this to the number of tasks completed, here none; it was 1 after the start.
  EXPECT_EQ(lm->CurrentObjectiveCount, 0);
  seconds(2.05);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
  EXPECT_EQ(count("update level outer0"), 0);  // a failure unlocks nothing
}

TEST_F(LevelManagerTest, FailedAndTaskFailedEndTheLevel) {
  playLevel(2);
  lm->TaskCompleted("FindFood");
  lm->Failed();
  EXPECT_FALSE(lm->UseTimer);
  // One task was completed before the failure, so the count is 1.
  EXPECT_EQ(lm->CurrentObjectiveCount, 1);
  seconds(2.05);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));

  playLevel(2);
  // An explicit task number is recorded as given, even though it lies beyond the catalogue.
  lm->TaskFailed(7);
  EXPECT_EQ(lm->CurrentObjectiveCount, 7);
  seconds(2.05);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
}

TEST_F(LevelManagerTest, TheDescriptionIsTypedOutAndTheOkButtonFollows) {
  // Frames of 0.01 s divide every wait of the sequences exactly.
  Prefs::setInt("key", 2);
  load();
  // The default frame length would end each wait up to a frame late, and those errors would add up
  // along the chain of waits.
  auto step = [&](int n) { frames(n, 0.01f); };
  const std::string full = "Eat three fish before the timer runs out";
  // The 39-character check below stands for "all but the last", which holds only while the text
  // has 40.
  ASSERT_EQ(full.size(), 40u);
  step(1);  // 0.01 s: start; the description waits 1 s, fades, waits 0.01 s
  step(100);
  EXPECT_FALSE(active("PopCanvas/LD"));
  step(1);  // 1.02 s: the popup opens and typing begins
  EXPECT_TRUE(active("PopCanvas/LD"));
  EXPECT_TRUE(active("PopCanvas/LevelDescptionT"));
  EXPECT_TRUE(canvasOn("PopCanvas"));
  // 102 + 348 = 450 frames have run; one character is still missing here, and two frames later the
  // text is complete.
  step(348);  // 4.50 s
  EXPECT_EQ(text("PopCanvas/LevelDescptionT"), full.substr(0, 39));
  step(2);  // 4.52 s: 3.5 s after typing began
  EXPECT_EQ(text("PopCanvas/LevelDescptionT"), full);
  EXPECT_EQ(lm->currentText, full);
  step(149);  // 6.01 s
  EXPECT_FALSE(active("PopCanvas/StartOKButton"));
  EXPECT_TRUE(active("PopCanvas/LD"));
  step(1);  // 6.02 s: LDTime (5 s) after the popup opened
  EXPECT_TRUE(active("PopCanvas/StartOKButton"));
  EXPECT_FALSE(active("PopCanvas/LD"));
  EXPECT_FALSE(active("PopCanvas/LevelDescptionT"));
}

TEST_F(LevelManagerTest, ASkippableCutsceneShowsSkipAndSkippingGoesStraightToTheDescription) {
  Prefs::setInt("key", 2);
  load();
  lm->UseLevelStartCutscene = true;
  frames(1);
  EXPECT_TRUE(loggedContains("inCutscene"));
  EXPECT_FALSE(active("Player"));
  EXPECT_FALSE(active("PlayerCamera"));
  EXPECT_TRUE(active("CutsceneCamera"));
  EXPECT_TRUE(active("PopCanvas/CutSceneSkip"));
  EXPECT_FALSE(canvasOn("HUD"));

  seconds(1);
  // The cameras and the player are switched inside the press itself, as no frame runs before the
  // checks.
  hud->CutSceneSkip->press();
  EXPECT_TRUE(active("PlayerCamera"));
  EXPECT_TRUE(active("Player"));
  EXPECT_FALSE(active("CutsceneCamera"));
  EXPECT_FALSE(active("PopCanvas/CutSceneSkip"));

  // The cutscene's own end (3 s) never comes: it would switch the gameplay camera on again.
  object("PlayerCamera").setActive(false);
  seconds(1.1);
  EXPECT_TRUE(active("PopCanvas/LD"));  // the description, 1.01 s after the skip
  // 1 s before the skip, 1.1 s and now 2.5 s make 4.6 s, well past the cutscene's own 3 s, so a
  // wait left running would have turned the camera on by now.
  seconds(2.5);
  EXPECT_FALSE(active("PlayerCamera"));
}

TEST_F(LevelManagerTest, ACutsceneEndsByItselfAfterItsTime) {
  Prefs::setInt("key", 2);
  load();
  lm->UseLevelStartCutscene = true;
  object("CutsceneCamera").getComponent<LevelStartCutscene>()->IsSkipAble = false;
  frames(1);
  EXPECT_FALSE(active("PopCanvas/CutSceneSkip"));
  // About 2.92 s after the start the cutscene still plays; the next 0.15 s carry it past 3 s.
  seconds(2.9);
  EXPECT_TRUE(active("CutsceneCamera"));
  seconds(0.15);
  EXPECT_FALSE(active("CutsceneCamera"));
  EXPECT_TRUE(active("PlayerCamera"));
  EXPECT_TRUE(active("Player"));
  EXPECT_FALSE(active("PopCanvas/CutSceneSkip"));
  seconds(1.1);
  EXPECT_TRUE(active("PopCanvas/LD"));
}

TEST_F(LevelManagerTest, OnFootPlacesThePlayerAndTheBoat) {
  startLevel(2);
  EXPECT_EQ(lm->PlayerCurrentState, PlayerState::onFoot);
  EXPECT_EQ(rounded(object("Player").transform().position()), orca::vec3(2, 0, 5));
  EXPECT_EQ(rounded(object("Player").transform().eulerAngles()), orca::vec3(0, 90, 0));
  EXPECT_EQ(rounded(object("Boat").transform().position()), orca::vec3(-4, 0, 8));
  EXPECT_EQ(rounded(object("Boat").transform().eulerAngles()), orca::vec3(0, 180, 0));
}

// Stands in for the vehicle's enter/exit handling: records the seat request.
struct SeatRecorder : orca::Component {
  // Keeps every request in order, so a test can check the name passed and that just one request
  // came.
  std::vector<std::string> acts;
  void Act(std::string who) { acts.push_back(who); }
};

TEST_F(LevelManagerTest, ARideStartMovesTheBoatAndAsksItToSeatThePlayer) {
  // Registering `Act` by name lets the level manager reach this component in place of the real
  // one.
  orca::describe<SeatRecorder>("SeatRecorder").op("Act", &SeatRecorder::Act);
  Prefs::setInt("key", 2);
  load();
  lm->PlayerStartState = PlayerState::onRide;
  auto* seat = object("Boat").addComponent<SeatRecorder>();
  orca::vec3 playerAt = object("Player").transform().position();
  frames(1);
  EXPECT_EQ(seat->acts, std::vector<std::string>{"Player"});
  // The boat takes the spot where the player stands in an on-foot start, while the player is not
  // moved.
  EXPECT_EQ(rounded(object("Boat").transform().position()), orca::vec3(2, 0, 5));
  EXPECT_EQ(object("Player").transform().position(), playerAt);
  EXPECT_EQ(lm->PlayerCurrentState, PlayerState::onFoot);  // left to the vehicle
}

TEST_F(LevelManagerTest, AnEmptyCatalogueGivesNoTaskAndNoTime) {
  Prefs::setInt("key", 2);
  load();
  // Emptied before the first frame, so the start finds no task to take a name or a time from and
  // falls back to an empty name and zero.
  object("LevelManager").getComponent<ObjectiveManager>()->objectives.clear();
  frames(1);
  EXPECT_EQ(lm->ObjectiveCount, 0);
  EXPECT_EQ(lm->ObjectiveName, "");
  EXPECT_EQ(lm->ObjectiveTimer, 0.0f);
  EXPECT_TRUE(hud->ObjectiveList->options.empty());
  EXPECT_EQ(count("No Objective Found"), 2);  // the name and the time
  EXPECT_EQ(text("HUD/TimePanel/TimeText"), "0 : 0");
}

}  // namespace
}  // namespace game::testing
