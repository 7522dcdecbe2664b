// Sets a level up and runs its objectives: records the level's name and number, places the
// player on foot or in a vehicle, builds the objective list, plays the optional start cutscene
// and the typed level description, then walks the tasks in catalogue order, runs the countdown
// of timed levels, and turns the last task into a win and an expired countdown into a loss.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/level/PlayerState.hpp"

namespace game {

class AudioManager;
class CutSceneManager;
class DialogueManager;
class GameManager;
class HUD_PopupManager;
class ObjectiveManager;

class LevelManager : public orca::Component {
 public:
  static LevelManager* instance;
  static LevelManager* Instance;

  std::string LevelName;
  int LevelNumber = 0;
  std::string LevelDescription;
  int LDTime = 0;
  orca::Ref<game::GameManager> gameManager;
  orca::Ref<game::ObjectiveManager> objectiveManager;
  orca::Ref<game::HUD_PopupManager> hudPopupManager;
  orca::Ref<game::CutSceneManager> cutsceneManager;
  orca::Ref<game::DialogueManager> dialogueManager;
  orca::Ref<game::AudioManager> AudioManager;
  orca::Ref<orca::GameObject> Player;
  orca::Ref<orca::GameObject> Playervehicle;
  PlayerState PlayerStartState = PlayerState::onFoot;
  PlayerState PlayerCurrentState = PlayerState::onFoot;
  bool MovePlayerToTransform = false;
  orca::Ref<orca::GameObject> PlayerInitialPosition;
  bool MoveVehicleToTransform = false;
  orca::Ref<orca::GameObject> VehicleInitialPosition;
  orca::Ref<orca::Animator> PlayerAnimator;
  orca::Ref<orca::GameObject> PlayerCamera;
  orca::Ref<orca::GameObject> VehiclesCamera;
  orca::Ref<orca::GameObject> EventCamera;
  orca::Ref<orca::GameObject> LevelStartCutsceneCamera;
  std::vector<orca::Ref<orca::GameObject>> MotionCapturingCamera;
  float LevelStartCutSceneTime = 0;
  bool UseLevelStartCutscene = false;
  bool UseTimer = false;
  bool isTimeTrial = true;
  int minute = 0;
  int Seconds = 0;
  int ObjectiveCount = 0;
  int CurrentObjectiveCount = -1;
  int ObjectiveCompleted = 0;
  float ObjectiveTimer = 0;
  std::string ObjectiveName;
  std::vector<std::string> AllDescriptions;
  std::vector<std::string> des;
  orca::SequenceHandle crtn;
  orca::Ref<orca::GameObject> playeraforanim;
  std::string currentText;

  void start() override;
  void update() override;

  // A task is done; ignored unless `TaskName` is the current task's name.
  void TaskCompleted(std::string TaskName);
  void Failed();
  void TaskFailed(int FailedTaskNumber);
  void ResumeCheckPoint();
  void SetPlayerState(PlayerState state);
  PlayerState getPlayerState() const;
  int getLevelNumber() const;
  // Ends the start cutscene (its time is up, or the skip button was pressed).
  void EndCutscene();

 private:
  void buildObjectiveList();
  void SetPlayerStartState();
  void GetObjective();
  void ResetTimer();
  void runTimer();
  orca::Co LevelStartCutsceneSequence(float seconds);
  orca::Co LevelDescriptionSequence();
  orca::Co TypingSequence();
};

void describe_LevelManager();

}  // namespace game
