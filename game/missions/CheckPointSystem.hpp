// One checkpoint of a mission chain: when the right body passes its volume the way it asks, it
// runs its action at once or offers the HUD's action button, and when the action is over it
// activates the next checkpoint of the chain (its next sibling) and removes itself.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/missions/checkpoint_types.hpp"

namespace game {

class LevelManager;

class CheckPointSystem : public orca::Component {
 public:
  // One dialogue line and the seconds it stays on screen.
  struct Dilouges {
    std::string dialoguestrng;
    float dialoguetime = 0;
  };

  static CheckPointSystem* instance;

  Trigger trigger = Trigger::Player;
  TriggerType triggerType = TriggerType::Enter;
  CheckPoint checkPointType = CheckPoint::Simple;
  orca::Ref<orca::GameObject> gameManager;
  bool AutoAction = false;
  std::string ObjectiveName;
  ObjectiveTaskType objectiveTaskType = ObjectiveTaskType::None;
  bool PostionToCheckpoint = false;
  bool RotationToCheckpoint = false;
  orca::Ref<orca::GameObject> BeforeActionObject;
  orca::Ref<orca::GameObject> AfterActionObject;
  float ActionDelay = 0;
  orca::Ref<orca::GameObject> ActionParticle;
  std::string ActionAnimationName;
  float ObjectiveCompletionDelay = 0;
  orca::Ref<orca::GameObject> MapMarker;
  orca::Ref<orca::Canvas> dialogskip;
  orca::Ref<orca::Canvas> nxtcp;
  orca::Ref<orca::GameObject> ingamecutscene;
  int waittime = 0;
  bool usetimer = false;
  orca::Ref<orca::GameObject> dialougeposimage;
  orca::Ref<orca::GameObject> Tasskbarr;
  orca::Ref<orca::GameObject> bnd;
  orca::Ref<orca::Text> diolugeopos;
  std::vector<Dilouges> dilogues;
  std::vector<SetActiveObjects> Objects;
  std::string funcionname;
  std::vector<orca::Ref<orca::GameObject>> objects;
  int layerno = 0;
  std::string animationname;
  int timebeforeanim = 0;
  int timeafteranim = 0;
  bool val = false;
  std::string paraname;
  float waittimeval = 0;

  void start() override;
  void onDestroy() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerStay(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  bool CheckTriggerType(orca::Collider& other);
  void Triggered();
  void PerformAction();
  void ActivateNextCheckPoint();
  void OnSetActiveObjects();
  void TaskOK();
  void function1();
  void changescene();

  orca::Co poscheck();
  orca::Co ObjectiveCompletion();
  orca::Co playcutscene();
  orca::Co startdialogue();
  orca::Co onanimplay();
  orca::Co fade();
  orca::Co wait();
  orca::Co dialogueskip();

  // The collider that last passed the trigger test (none before the first).
  orca::Collider* triggeringCollider() const { return otherTrigger.get(); }

 private:
  orca::Ref<orca::Button> ActionTriggerButton;
  orca::Ref<game::LevelManager> LM;
  orca::Ref<orca::Animator> PlayerAnimator;
  orca::Ref<orca::Collider> otherTrigger;
  int buttonBinding_ = -1;  // our listener on the action button, while bound

  void offerActionButton();
  void withdrawActionButton();
  void logRotation();
  orca::Co pickOrPlace();
  void onlyAnimation();
  void switchPickedObjects();
};

void describe_CheckPointSystem();

}  // namespace game
