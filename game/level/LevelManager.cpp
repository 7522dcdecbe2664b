/*
 * Drives a level from its first frame to its win or loss. start loads the first task, fills the
 * HUD's list and launches either the cutscene or the description sequence; the cutscene leads to
 * the description through EndCutscene. From then on update runs the countdown, while other scripts
 * report tasks by name to TaskCompleted, which loads the next task or declares the win.
 * ObjectiveCompleted counts finished tasks, and CurrentObjectiveCount is the index of the task to
 * load next.
 */
#include "game/level/LevelManager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/ObjectiveManager.hpp"
#include "game/level/level_text.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

// Both names hold the same object; start sets the two together, and code may read either.
LevelManager* LevelManager::instance = nullptr;
LevelManager* LevelManager::Instance = nullptr;

void LevelManager::start() {
  // The lap count lives in the prefs, outside this object, so it has to be zeroed at each level
  // start.
  orca::Prefs::setInt(keys::kLapCount, 0);
  instance = this;
  Instance = this;
  if (!Player->activeSelf()) Player->setActive(true);
  LevelName = orca::engine().activeScene().name();
  LevelNumber = levelmanager::GetLevel();
  // The HUD reads the player's state through this pointer when it picks a control canvas.
  gameManager->levelManager = this;
  CurrentObjectiveCount = 0;
  ObjectiveCompleted = 0;
  // The count must be known before the list is built, as it sizes AllDescriptions and bounds the
  // loop.
  ObjectiveCount = objectiveManager->getObjectivesCount();
  buildObjectiveList();
  SetPlayerStartState();
  GetObjective();
  if (UseLevelStartCutscene)
    crtn = startSequence(LevelStartCutsceneSequence(LevelStartCutSceneTime));
  else
    startSequence(LevelDescriptionSequence());
  // Needs the ObjectiveTimer that GetObjective has just loaded. It writes the clock text once even
  // when UseTimer is off and runTimer never runs.
  ResetTimer();
}

void LevelManager::update() {
  // The animator is looked up on playeraforanim, not on Player, and the lookup repeats each frame
  // while the reference is still empty.
  if (Player && !PlayerAnimator) PlayerAnimator = playeraforanim->getComponent<orca::Animator>();
  if (UseTimer) runTimer();
}

// AllDescriptions is resized and filled by index, but des is appended to, so a second call would
// list every line twice.
void LevelManager::buildObjectiveList() {
  AllDescriptions.assign(static_cast<size_t>(std::max(ObjectiveCount, 0)), "");
  for (int i = 0; i < ObjectiveCount; ++i) {
    std::string line = objectiveManager->getObjectiveDescription(i);
    AllDescriptions[static_cast<size_t>(i)] = line;
    des.push_back(line);
  }
  hudPopupManager->setObjectiveList(des, 0);
}

void LevelManager::SetPlayerStartState() {
  if (PlayerStartState == PlayerState::onRide) {
    // For a riding start PlayerInitialPosition places the vehicle, and MoveVehicleToTransform is
    // not consulted. This branch returns without writing PlayerCurrentState.
    if (MovePlayerToTransform) {
      orca::Transform& pose = PlayerInitialPosition->transform();
      Playervehicle->transform().setPositionAndRotation(pose.position(), pose.rotation());
    }
    // The vehicle's own enter/exit handling seats the player and chooses the control canvas.
    Playervehicle->sendMessage("Act", Player->path());
    return;
  }
  if (MovePlayerToTransform) {
    orca::Transform& pose = PlayerInitialPosition->transform();
    Player->transform().setPositionAndRotation(pose.position(), pose.rotation());
  }
  if (MoveVehicleToTransform) {
    orca::Transform& pose = VehicleInitialPosition->transform();
    Playervehicle->transform().setPositionAndRotation(pose.position(), pose.rotation());
  }
  PlayerCurrentState = PlayerStartState;
}

// Reads the task first and then steps the index, so the index runs one ahead of the loaded task:
// after start, task 0 is loaded and CurrentObjectiveCount is 1. The new time replaces what was
// left of the old one. In a timed level each task needs a time above 0, because a missing one
// reads as 0 and the next runTimer would end the level.
void LevelManager::GetObjective() {
  ObjectiveName = objectiveManager->getObjectiveName(CurrentObjectiveCount);
  ObjectiveTimer = objectiveManager->getObjectiveTime(CurrentObjectiveCount);
  ++CurrentObjectiveCount;
}

void LevelManager::ResetTimer() {
  minute = clockMinutes(ObjectiveTimer);
  Seconds = clockSeconds(ObjectiveTimer);
  hudPopupManager->TimeText->text = std::to_string(minute) + " : " + std::to_string(Seconds);
}

void LevelManager::runTimer() {
  ObjectiveTimer -= orca::engine().time.deltaTime;
  minute = clockMinutes(ObjectiveTimer);
  Seconds = clockSeconds(ObjectiveTimer);
  hudPopupManager->TimeText->text = countdownText(minute, Seconds);
  if (ObjectiveTimer > 0) return;
  // Clearing the flag makes the loss fire once, as update stops calling this method.
  UseTimer = false;
  // Steps the index back to the unfinished task. With two tasks done and the third loaded it goes
  // from 3 to 2, the index of that third task.
  CurrentObjectiveCount = ObjectiveCompleted;
  gameManager->onFail();
}

// With three tasks, the first report raises ObjectiveCompleted to 1, loads task 1 and moves the
// list from 0 to 1. The third report raises it to 3, which equals ObjectiveCount, so the level is
// won and no further task is loaded.
void LevelManager::TaskCompleted(std::string TaskName) {
  if (TaskName != ObjectiveName) return;
  // The last task stays current once the level is won: a report repeated after that (the shop
  // counter reports every frame) must not play the task sound or move the list past its end.
  if (ObjectiveCompleted >= ObjectiveCount) return;
  ++ObjectiveCompleted;
  if (ObjectiveCompleted == ObjectiveCount) {
    // Stops the countdown so that it cannot turn the win into a loss afterwards.
    UseTimer = false;
    EventCamera->setActive(true);
    gameManager->onSuccess();
    AudioManager->PlaySound(AudioManager->Win);
    return;
  }
  GetObjective();
  orca::Dropdown& list = *hudPopupManager->ObjectiveList;
  list.setValue(list.value() + 1);
  AudioManager->PlaySound(AudioManager->TaskSound);
}

// Ends the level on another script's word. It resets the index as an expired countdown does, and
// also plays the losing sound.
void LevelManager::Failed() {
  UseTimer = false;
  CurrentObjectiveCount = ObjectiveCompleted;
  gameManager->onFail();
  AudioManager->PlaySound(AudioManager->Lose);
}

void LevelManager::TaskFailed(int FailedTaskNumber) {
  // The caller's number replaces the index outright, where Failed derives it from the finished
  // tasks.
  CurrentObjectiveCount = FailedTaskNumber;
  gameManager->onFail();
}

void LevelManager::ResumeCheckPoint() {}

void LevelManager::SetPlayerState(PlayerState state) { PlayerCurrentState = state; }

PlayerState LevelManager::getPlayerState() const { return PlayerCurrentState; }

int LevelManager::getLevelNumber() const { return LevelNumber; }

// Reached from the cutscene sequence when its time is up, or from the skip button's listener while
// that sequence is still waiting.
void LevelManager::EndCutscene() {
  PlayerCamera->setActive(true);
  AudioManager->PlaySound(AudioManager->Click);
  // After a skip the waiting sequence must be stopped, or it would call this method again when its
  // time ran out.
  stopSequence(crtn);
  LevelStartCutsceneCamera->setActive(false);
  hudPopupManager->fader->fadeIn(1.0f);
  // The description sequence waits one real second before it calls fadeOut, which leaves the fade
  // above time to show.
  startSequence(LevelDescriptionSequence());
  hudPopupManager->CutSceneSkip->gameObject().setActive(false);
  Player->setActive(true);
}

void describe_LevelManager() {
  using L = LevelManager;
  orca::describe<L>("LevelManager")
      .field<&L::LevelName>("LevelName")
      .field<&L::LevelNumber>("LevelNumber")
      .field<&L::LevelDescription>("LevelDescription")
      .field<&L::LDTime>("LDTime")
      .field<&L::gameManager>("gameManager")
      .field<&L::objectiveManager>("objectiveManager")
      .field<&L::hudPopupManager>("hudPopupManager")
      .field<&L::AudioManager>("AudioManager")
      .field<&L::Player>("Player")
      .field<&L::Playervehicle>("Playervehicle")
      .field<&L::PlayerStartState>("PlayerStartState")
      .field<&L::PlayerCurrentState>("PlayerCurrentState")
      .field<&L::MovePlayerToTransform>("MovePlayerToTransform")
      .field<&L::PlayerInitialPosition>("PlayerInitialPosition")
      .field<&L::MoveVehicleToTransform>("MoveVehicleToTransform")
      .field<&L::VehicleInitialPosition>("VehicleInitialPosition")
      .field<&L::PlayerAnimator>("PlayerAnimator")
      .field<&L::PlayerCamera>("PlayerCamera")
      .field<&L::VehiclesCamera>("VehiclesCamera")
      .field<&L::EventCamera>("EventCamera")
      .field<&L::LevelStartCutsceneCamera>("LevelStartCutsceneCamera")
      .field<&L::MotionCapturingCamera>("MotionCapturingCamera")
      .field<&L::LevelStartCutSceneTime>("LevelStartCutSceneTime")
      .field<&L::UseLevelStartCutscene>("UseLevelStartCutscene")
      .field<&L::UseTimer>("UseTimer")
      .field<&L::isTimeTrial>("isTimeTrial")
      .field<&L::minute>("minute")
      .field<&L::Seconds>("Seconds")
      .field<&L::ObjectiveCount>("ObjectiveCount")
      .field<&L::CurrentObjectiveCount>("CurrentObjectiveCount")
      .field<&L::ObjectiveCompleted>("ObjectiveCompleted")
      .field<&L::ObjectiveTimer>("ObjectiveTimer")
      .field<&L::ObjectiveName>("ObjectiveName")
      .field<&L::AllDescriptions>("AllDescriptions")
      .field<&L::des>("des")
      .field<&L::playeraforanim>("playeraforanim")
      .field<&L::currentText>("currentText")
      .op("TaskCompleted", &L::TaskCompleted)
      .op("Failed", &L::Failed)
      .op("TaskFailed", &L::TaskFailed)
      .op("ResumeCheckPoint", &L::ResumeCheckPoint)
      .op("EndCutscene", &L::EndCutscene)
      .instance(&L::instance)
      .instance(&L::Instance);
}

}  // namespace game
