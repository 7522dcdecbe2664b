/*
 * Shows and hides the level's canvases, pause button and message text for other scripts, choosing
 * between the vehicle canvas and the on-foot controls by the player state the level manager holds.
 * On start it publishes itself through Instance, hides the HUD and fades out a screen fader,
 * either found in the scene or copied from a template. The level manager's sequences use that same
 * fader later, so it has to be set before they reach their first fade.
 */
#include "game/level/HUD_PopupManager.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

HUD_PopupManager* HUD_PopupManager::Instance = nullptr;

void HUD_PopupManager::start() {
  Instance = this;
  onHideHUD();
  if (orca::ScreenFader* existing = orca::ScreenFader::find()) {
    fader = existing;
  } else {
    // The template reference names a component, so its whole object is copied and the fader
    // fetched from the copy; fader then points at the scene's own instance and not at the
    // template.
    orca::GameObject* copy = orca::engine().instantiate(faderTemplate->gameObject());
    fader = copy->getComponent<orca::ScreenFader>();
  }
  fader->fadeOut(1.0f);
}

void HUD_PopupManager::onHideHUD() {
  HUD->setEnabled(false);
  VehicleCanvas->setEnabled(false);
  PlayerControls->setEnabled(false);
}

// The player's current state, read through the game manager on this object.
bool HUD_PopupManager::playerRides() const {
  // The game manager must sit on this same object. Its levelManager pointer is filled in by
  // LevelManager::start, and the state read is the current one, not the start state.
  GameManager& gm = orca::must(gameObject().getComponent<GameManager>());
  return gm.levelManager->PlayerCurrentState == PlayerState::onRide;
}

void HUD_PopupManager::onShowHUD() {
  HUD->setEnabled(true);
  if (playerRides())
    VehicleCanvas->setEnabled(true);
  else
    PlayerControls->setEnabled(true);
}

void HUD_PopupManager::onhideControl() {
  PauseButton->gameObject().setActive(false);
  PlayerControls->setEnabled(false);
  VehicleCanvas->setEnabled(false);
  orca::Input::setTouchesActAsMouse(true);
}

void HUD_PopupManager::onshowcontrol() {
  if (playerRides()) {
    VehicleCanvas->setEnabled(true);
    return;
  }
  PauseButton->gameObject().setActive(true);
  PlayerControls->setEnabled(true);
  orca::Input::setTouchesActAsMouse(true);
  // Enabling the canvas does not switch its object on, so the object is activated as well.
  PlayerControls->gameObject().setActive(true);
}

void HUD_PopupManager::setObjectiveList(const std::vector<std::string>& list, int value) {
  // Old entries go first so they do not stay ahead of the new ones, and the value comes last
  // because it is an index into the new list.
  ObjectiveList->clearOptions();
  ObjectiveList->addOptions(list);
  ObjectiveList->setValue(value);
}

void HUD_PopupManager::ShowMessage(std::string message, float time) {
  SpecialMessage->text = std::move(message);
  SpecialMessage->gameObject().setActive(true);
  // The method is named by a string here, so renaming HideMessage means changing this text and the
  // op entry below too.
  invoke("HideMessage", time);
}

void HUD_PopupManager::ShowMessage(std::string message) { SpecialMessage->text = std::move(message); }

void HUD_PopupManager::HideMessage() { SpecialMessage->gameObject().setActive(false); }

void describe_HUD_PopupManager() {
  using H = HUD_PopupManager;
  // ShowMessage is overloaded; the typed pointer picks the version with one argument, since the
  // bare name would be ambiguous in the op call.
  void (H::*showMessage)(std::string) = &H::ShowMessage;
  orca::describe<H>("HUD_PopupManager")
      .field<&H::controlss>("controlss")
      .field<&H::HUD>("HUD")
      .field<&H::VehicleCanvas>("VehicleCanvas")
      .field<&H::PlayerControls>("PlayerControls")
      .field<&H::Minimap>("Minimap")
      .field<&H::ScoreText>("ScoreText")
      .field<&H::TimeText>("TimeText")
      .field<&H::SpecialMessage>("SpecialMessage")
      .field<&H::PauseButton>("PauseButton")
      .field<&H::SitInCar>("SitInCar")
      .field<&H::GetOutOfCar>("GetOutOfCar")
      .field<&H::ActionButton>("ActionButton")
      .field<&H::PopCanvas>("PopCanvas")
      .field<&H::PausePopup>("PausePopup")
      .field<&H::LevelUpPopup>("LevelUpPopup")
      .field<&H::rewardpnl>("rewardpnl")
      .field<&H::LevelFailPopup>("LevelFailPopup")
      .field<&H::RateUsPopup>("RateUsPopup")
      .field<&H::StartOKButton>("StartOKButton")
      .field<&H::LevelDescptionT>("LevelDescptionT")
      .field<&H::LD>("LD")
      .field<&H::faderTemplate>("faderTemplate")
      .field<&H::fader>("fader")
      .field<&H::AM>("AM")
      .field<&H::ObjectiveList>("ObjectiveList")
      .field<&H::ml>("ml")
      .field<&H::CutSceneSkip>("CutSceneSkip")
      .field<&H::fishcounter>("fishcounter")
      .op("onHideHUD", &H::onHideHUD)
      .op("onShowHUD", &H::onShowHUD)
      .op("onhideControl", &H::onhideControl)
      .op("onshowcontrol", &H::onshowcontrol)
      .op("ShowMessage", showMessage)
      .op("HideMessage", &H::HideMessage)
      .instance(&H::Instance);
}

}  // namespace game
