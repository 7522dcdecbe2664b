/*
 * Turns a collider's entry or exit into a checkpoint's action and then hands over to the next
 * checkpoint. The trigger callbacks filter by mode and tag, and Triggered() either acts at once or
 * offers the action button, whose click leads to the same PerformAction(). That dispatches on the
 * checkpoint type, mostly into sequences. ActivateNextCheckPoint() ends the turn by waking the
 * next sibling and destroying this object. `otherTrigger`, the last accepted collider, is shared
 * by these steps and must be set before a rotation is logged or copied.
 */
#include "game/missions/CheckPointSystem.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "game/missions/mission_text.hpp"

namespace game {

// Refers to the checkpoint whose start() ran last.
CheckPointSystem* CheckPointSystem::instance = nullptr;

void CheckPointSystem::start() {
  instance = this;
  orca::GameObject* lm = orca::engine().findWithTag("LevelManager");
  // Must be resolved first, as the animator and the action button below are read through it.
  LM = lm ? lm->getComponent<LevelManager>() : nullptr;
  PlayerAnimator = LM->PlayerAnimator;
  ActionTriggerButton = LM->hudPopupManager->ActionButton;
  // ArrowPointer searches for this tag, so it is what makes the arrow turn towards this
  // checkpoint.
  gameObject().tag = "CP";
  gameManager = orca::engine().findWithTag("GameManager");
}

// The button belongs to the HUD and is shared, so the listener is taken off it when this
// checkpoint goes; -1 stands for no listener.
void CheckPointSystem::onDestroy() {
  if (buttonBinding_ >= 0 && ActionTriggerButton) ActionTriggerButton->onClick.removeListener(buttonBinding_);
  buttonBinding_ = -1;
}

// More than a test: a match also records the collider in `otherTrigger`, while the wrong one of
// player and vehicle brings up a two-second hint. Other tags return false silently.
bool CheckPointSystem::CheckTriggerType(orca::Collider& other) {
  const orca::GameObject& body = other.gameObject();
  if (trigger == Trigger::Player && body.compareTag("Player")) {
    otherTrigger = &other;
    return true;
  }
  if (trigger == Trigger::Vehicle && body.compareTag("PlayerVehicle")) {
    otherTrigger = &other;
    return true;
  }
  if (trigger == Trigger::Player && body.compareTag("PlayerVehicle"))
    LM->hudPopupManager->ShowMessage("you need to be out of your vehicle", 2.0f);
  else if (trigger == Trigger::Vehicle && body.compareTag("Player"))
    LM->hudPopupManager->ShowMessage("you need to be in the vehicle", 2.0f);
  return false;
}

void CheckPointSystem::onTriggerEnter(orca::Collider& other) {
  orca::log("In Trigger Enter" + other.gameObject().name);
  // The mode is tested first, so a checkpoint in another mode neither records the collider nor
  // shows a hint on entry.
  if (triggerType != TriggerType::Enter || !CheckTriggerType(other)) return;
  orca::log("In Trigger Enter with right player" + otherTrigger->gameObject().name);
  Triggered();
}

void CheckPointSystem::onTriggerStay(orca::Collider& other) {
  if (triggerType == TriggerType::Stay) CheckTriggerType(other);
}

void CheckPointSystem::onTriggerExit(orca::Collider& other) {
  orca::log("trig");
  if (triggerType == TriggerType::Exit && CheckTriggerType(other)) {
    orca::log("triging");
    Triggered();
  }
  // In Enter mode, leaving the volume takes back an offer that has not been used.
  if (triggerType != TriggerType::Enter || !CheckTriggerType(other)) return;
  // An inactive button means there is no open offer, for example because PerformAction() has
  // already hidden it.
  if (!ActionTriggerButton->gameObject().activeSelf()) return;
  withdrawActionButton();
}

void CheckPointSystem::Triggered() {
  if (RotationToCheckpoint) logRotation();
  if (AutoAction)
    PerformAction();
  else
    offerActionButton();
}

void CheckPointSystem::offerActionButton() {
  ActionTriggerButton->gameObject().setActive(true);
  LM->hudPopupManager->onhideControl();
  // Stepping out and in again offers the button anew, but the listener from the first offer is
  // still attached; adding a second would run the action twice per click.
  if (buttonBinding_ >= 0) return;
  // The listener holds a reference that it tests before use, so a click after this checkpoint is
  // destroyed does nothing.
  orca::Ref<CheckPointSystem> self(this);
  buttonBinding_ = ActionTriggerButton->onClick.addListener([self] {
    if (self) self.get()->PerformAction();
  });
}

void CheckPointSystem::withdrawActionButton() {
  ActionTriggerButton->gameObject().setActive(false);
  HUD_PopupManager::Instance->onshowcontrol();
  LM->hudPopupManager->onshowcontrol();
  orca::log("controls");
}

void CheckPointSystem::logRotation() {
  orca::log("rotated" + rotationText(otherTrigger->transform().rotation()) + "   " +
            rotationText(transform().rotation()));
}

void CheckPointSystem::PerformAction() {
  // Hidden before the action starts, so the player cannot press it again while a sequence is
  // running.
  ActionTriggerButton->gameObject().setActive(false);
  switch (checkPointType) {
    case CheckPoint::Simple: startSequence(poscheck()); break;
    case CheckPoint::ObjectiveTask: startSequence(ObjectiveCompletion()); break;
    case CheckPoint::Cutscene: startSequence(playcutscene()); break;
    case CheckPoint::Dialogue: startSequence(startdialogue()); break;
    // The one type handled directly; the others start sequences that can go on after this method
    // returns.
    case CheckPoint::SetActive: OnSetActiveObjects(); break;
    case CheckPoint::animation: startSequence(onanimplay()); break;
    case CheckPoint::fader: startSequence(fade()); break;
    case CheckPoint::waiting: startSequence(wait()); break;
  }
}

// Relies on the siblings' order: the running checkpoint is child 0 and the next is child 1. With
// children A, B and C, A wakes B and is destroyed, which moves B to index 0, so B in turn finds C
// at index 1.
void CheckPointSystem::ActivateNextCheckPoint() {
  orca::Transform* parent = transform().parent();
  // The last checkpoint has no successor and returns here, so it is neither destroyed nor does it
  // turn the player.
  if (!parent || parent->childCount() < 2) return;
  if (RotationToCheckpoint) {
    // Turns the accepted player or vehicle to the checkpoint's own rotation, which has to happen
    // before this object is given up for destruction.
    otherTrigger->transform().setRotation(transform().rotation());
    logRotation();
  }
  parent->child(1)->gameObject().setActive(true);
  orca::engine().destroy(&gameObject());
}

void CheckPointSystem::OnSetActiveObjects() {
  for (SetActiveObjects& entry : Objects) entry.gameObject->setActive(entry.state);
  ActivateNextCheckPoint();
  // LM is read after the destruction request above, so this relies on the component staying valid
  // until the method returns; TaskOK() does the same.
  LM->gameManager->hudPopupManager->onshowcontrol();
}

void CheckPointSystem::TaskOK() {
  // The task is reported by name before the next checkpoint wakes, so the level manager hears of
  // it first.
  LM->TaskCompleted(ObjectiveName);
  ActivateNextCheckPoint();
  LM->hudPopupManager->onshowcontrol();
}

void CheckPointSystem::function1() {
  orca::log("it's my function");
  HUD_PopupManager::Instance->onhideControl();
}

void CheckPointSystem::changescene() {
  orca::engine().screen.orientation = orca::ScreenOrientation::Portrait;
  orca::engine().loadScene("select_map");
}

void describe_CheckPointSystem() {
  using C = CheckPointSystem;
  // The record is described ahead of the component, the same order register_level() keeps.
  orca::describeRecord<C::Dilouges>("Dilouges")
      .field<&C::Dilouges::dialoguestrng>("dialoguestrng")
      .field<&C::Dilouges::dialoguetime>("dialoguetime");
  orca::describe<C>("CheckPointSystem")
      .field<&C::trigger>("trigger")
      .field<&C::triggerType>("triggerType")
      .field<&C::checkPointType>("checkPointType")
      .field<&C::gameManager>("gameManager")
      .field<&C::AutoAction>("AutoAction")
      .field<&C::ObjectiveName>("ObjectiveName")
      .field<&C::objectiveTaskType>("objectiveTaskType")
      .field<&C::PostionToCheckpoint>("PostionToCheckpoint")
      .field<&C::RotationToCheckpoint>("RotationToCheckpoint")
      .field<&C::BeforeActionObject>("BeforeActionObject")
      .field<&C::AfterActionObject>("AfterActionObject")
      .field<&C::ActionDelay>("ActionDelay")
      .field<&C::ActionParticle>("ActionParticle")
      .field<&C::ActionAnimationName>("ActionAnimationName")
      .field<&C::ObjectiveCompletionDelay>("ObjectiveCompletionDelay")
      .field<&C::MapMarker>("MapMarker")
      .field<&C::dialogskip>("dialogskip")
      .field<&C::nxtcp>("nxtcp")
      .field<&C::ingamecutscene>("ingamecutscene")
      .field<&C::waittime>("waittime")
      .field<&C::usetimer>("usetimer")
      .field<&C::dialougeposimage>("dialougeposimage")
      .field<&C::Tasskbarr>("Tasskbarr")
      .field<&C::bnd>("bnd")
      .field<&C::diolugeopos>("diolugeopos")
      .field<&C::dilogues>("dilogues")
      .field<&C::Objects>("Objects")
      .field<&C::funcionname>("funcionname")
      .field<&C::objects>("objects")
      .field<&C::layerno>("layerno")
      .field<&C::animationname>("animationname")
      .field<&C::timebeforeanim>("timebeforeanim")
      .field<&C::timeafteranim>("timeafteranim")
      .field<&C::val>("val")
      .field<&C::paraname>("paraname")
      .field<&C::waittimeval>("waittimeval")
      .op("Triggered", &C::Triggered)
      .op("PerformAction", &C::PerformAction)
      .op("ActivateNextCheckPoint", &C::ActivateNextCheckPoint)
      .op("OnSetActiveObjects", &C::OnSetActiveObjects)
      .op("TaskOK", &C::TaskOK)
      .op("function1", &C::function1)
      .op("changescene", &C::changescene)
      .op("poscheck", &C::poscheck)
      .op("ObjectiveCompletion", &C::ObjectiveCompletion)
      .op("playcutscene", &C::playcutscene)
      .op("startdialogue", &C::startdialogue)
      .op("onanimplay", &C::onanimplay)
      .op("fade", &C::fade)
      .op("wait", &C::wait)
      .op("dialogueskip", &C::dialogueskip)
      .instance(&C::instance);
}

}  // namespace game
