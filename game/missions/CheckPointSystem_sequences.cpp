// The timed actions of a checkpoint: placing the player, objective tasks, the cutscene, the
// dialogue lines, the animation, the screen fade, the wait, and the dialogue skip.
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/services/screen_fader.hpp"
#include "game/creatures/Joystick.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "game/missions/CheckPointSystem.hpp"

namespace game {

// Snaps the body that set off the checkpoint onto it, with 0.1 s after each part for the change to
// settle in, then hands the chain on. With both flags off it hands over at once. It needs
// otherTrigger, so a collider must have passed the trigger test first.
orca::Co CheckPointSystem::poscheck() {
  orca::Transform& player = otherTrigger->transform();
  if (PostionToCheckpoint) {
    orca::log("rotation");
    orca::vec3 spot = transform().position();
    // Only x and z come from the checkpoint: a player at height 1.5 sent to a spot at (10, 2, 5)
    // lands on (10, 1.5, 5).
    player.setPosition({spot.x, player.position().y, spot.z});
    co_await orca::waitSeconds(0.1f);
  }
  if (RotationToCheckpoint) {
    otherTrigger->transform().setRotation(transform().rotation());
    logRotation();
    co_await orca::waitSeconds(0.1f);
  }
  ActivateNextCheckPoint();
}

// Removes the first child, if there is one, then runs the branch for objectiveTaskType. Only
// CallAFunction hands the chain on from here; the other branches finish through TaskOK, called
// directly or scheduled with invoke.
orca::Co CheckPointSystem::ObjectiveCompletion() {
  if (transform().childCount() > 0) orca::engine().destroy(&transform().child(0)->gameObject());
  switch (objectiveTaskType) {
    case ObjectiveTaskType::None: TaskOK(); break;
    case ObjectiveTaskType::PickORPlace: co_await pickOrPlace(); break;
    case ObjectiveTaskType::OnlyAnimation: onlyAnimation(); break;
    case ObjectiveTaskType::CallAFunction:
      orca::log("its function");
      function1();
      ActivateNextCheckPoint();
      break;
  }
}

// For a body not tagged "Player" it ends before TaskOK is scheduled, so nothing further happens
// for that body.
orca::Co CheckPointSystem::pickOrPlace() {
  if (!otherTrigger->gameObject().compareTag("Player")) co_return;
  orca::log(otherTrigger->gameObject().name);
  // The completion delay runs from here, alongside the waits below. With both placement flags and
  // an ActionDelay of 1, the objects switch after 0.35 + 0.35 + 1 = 1.7 s, so a shorter
  // ObjectiveCompletionDelay brings TaskOK before the switch.
  invoke("TaskOK", ObjectiveCompletionDelay);
  if (PostionToCheckpoint) {
    orca::log("rotation");
    otherTrigger->transform().setPosition(transform().position());
    co_await orca::waitSeconds(0.35f);
  }
  if (RotationToCheckpoint) {
    otherTrigger->transform().setRotation(transform().rotation());
    logRotation();
    co_await orca::waitSeconds(0.35f);
  }
  PlayerAnimator->play(ActionAnimationName, 5);
  co_await orca::waitSeconds(ActionDelay);
  switchPickedObjects();
}

// The end of a pick-or-place action: the after object shows, the effect plays, the before
// object goes.
void CheckPointSystem::switchPickedObjects() {
  if (AfterActionObject) AfterActionObject->setActive(true);
  if (ActionParticle) {
    orca::GameObject* effect = orca::engine().instantiate(
        *ActionParticle, AfterActionObject->transform().position(), BeforeActionObject->transform().rotation());
    // The copy is given the duration set on ActionParticle's own particle system, so it does not
    // stay in the scene.
    orca::engine().destroy(effect, orca::must(ActionParticle->getComponent<orca::ParticleSystem>()).duration);
  }
  if (BeforeActionObject) BeforeActionObject->setActive(false);
}

// Has no waits, so it is a plain function: TaskOK is timed from the same moment the blend to the
// animation starts.
void CheckPointSystem::onlyAnimation() {
  if (!otherTrigger->gameObject().compareTag("Player")) return;
  invoke("TaskOK", ObjectiveCompletionDelay);
  if (PostionToCheckpoint) orca::log("rotation");
  otherTrigger->transform().setPosition(transform().position());
  if (RotationToCheckpoint) otherTrigger->transform().setRotation(transform().rotation());
  PlayerAnimator->crossFade(ActionAnimationName, 0.1f, 5);
}

// Swaps the player camera for the cutscene object for waittime whole seconds. Camera and controls
// are both restored before the chain moves on.
orca::Co CheckPointSystem::playcutscene() {
  LM->gameManager->hudPopupManager->onhideControl();
  ingamecutscene->setActive(true);
  LevelManager::instance->PlayerCamera->setActive(false);
  co_await orca::waitSeconds(static_cast<float>(waittime));
  ingamecutscene->setActive(false);
  LevelManager::instance->PlayerCamera->setActive(true);
  LM->gameManager->hudPopupManager->onshowcontrol();
  ActivateNextCheckPoint();
}

// Shows the lines one after another with controls, task bar and level timer off. Lines of 2 s and
// 3 s delay the hand-over by 5 s; an empty list goes straight through to it.
orca::Co CheckPointSystem::startdialogue() {
  LM->gameManager->hudPopupManager->onhideControl();
  LevelManager::instance->UseTimer = false;
  Tasskbarr->setActive(false);
  for (size_t line = 0; line < dilogues.size(); ++line) {
    diolugeopos->gameObject().setActive(false);
    dialougeposimage->setActive(false);
    diolugeopos->text = dilogues[line].dialoguestrng;
    dialougeposimage->setActive(true);
    diolugeopos->gameObject().setActive(true);
    co_await orca::waitSeconds(dilogues[line].dialoguetime);
    diolugeopos->text.clear();
    dialougeposimage->setActive(false);
  }
  // With usetimer set, the level's UseTimer stays false after the dialogue.
  if (!usetimer) LevelManager::instance->UseTimer = true;
  LM->gameManager->hudPopupManager->onshowcontrol();
  Tasskbarr->setActive(true);
  ActivateNextCheckPoint();
}

// timeafteranim counts from the start of the blend, so it has to cover the animation if that
// should end before the hand-over. Times of 1 and 3 put the hand-over 4 s after the start.
orca::Co CheckPointSystem::onanimplay() {
  LM->gameManager->hudPopupManager->onhideControl();
  co_await orca::waitSeconds(static_cast<float>(timebeforeanim));
  if (!paraname.empty()) PlayerAnimator->setBool(paraname, val);
  PlayerAnimator->crossFade(animationname, 0.1f, layerno);
  co_await orca::waitSeconds(static_cast<float>(timeafteranim));
  if (!paraname.empty()) PlayerAnimator->setBool(paraname, val);
  ActivateNextCheckPoint();
  LM->gameManager->hudPopupManager->onshowcontrol();
}

orca::Co CheckPointSystem::fade() {
  orca::Ref<Joystick> stick = HUD_PopupManager::Instance->controlss->getComponentInChildren<Joystick>(true);
  stick->domove = true;
  stick->abc();
  orca::Ref<orca::ScreenFader> cover = orca::must(gameManager->getComponent<HUD_PopupManager>()).fader;
  cover->fadeIn(1.0f);
  // As long as the fadeIn, so the fadeOut starts once that is over. The fadeOut is not awaited:
  // the next checkpoint becomes active while it runs.
  co_await orca::waitSeconds(1.0f);
  cover->fadeOut(1.0f);
  stick->domove = false;
  ActivateNextCheckPoint();
}

orca::Co CheckPointSystem::wait() {
  co_await orca::waitSeconds(waittimeval);
  ActivateNextCheckPoint();
}

// After one second restores what startdialogue switched off, but turns UseTimer on whatever
// usetimer says, and also enables the nxtcp canvas.
orca::Co CheckPointSystem::dialogueskip() {
  co_await orca::waitSeconds(1.0f);
  LevelManager::instance->UseTimer = true;
  LM->gameManager->hudPopupManager->onshowcontrol();
  Tasskbarr->setActive(true);
  nxtcp->setEnabled(true);
  ActivateNextCheckPoint();
}

}  // namespace game
