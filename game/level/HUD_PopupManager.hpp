// The level's HUD: its canvases, popups, buttons and texts, and the switches other scripts use
// to hide or show the HUD and the player's controls, fill the objective list and show a timed
// message. It lives on the game manager's object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/services/screen_fader.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"

namespace game {

class AudioManager;
class GameManager;

class HUD_PopupManager : public orca::Component {
 public:
  static HUD_PopupManager* Instance;

  orca::Ref<orca::GameObject> controlss;
  orca::Ref<orca::Canvas> HUD;
  orca::Ref<orca::Canvas> VehicleCanvas;
  orca::Ref<orca::Canvas> PlayerControls;
  orca::Ref<orca::GameObject> Minimap;
  orca::Ref<orca::Text> ScoreText;
  orca::Ref<orca::Text> TimeText;
  orca::Ref<orca::Text> SpecialMessage;
  orca::Ref<orca::Button> PauseButton;
  orca::Ref<orca::Button> SitInCar;
  orca::Ref<orca::Button> GetOutOfCar;
  orca::Ref<orca::Button> ActionButton;
  orca::Ref<orca::Canvas> PopCanvas;
  orca::Ref<orca::GameObject> PausePopup;
  orca::Ref<orca::GameObject> LevelUpPopup;
  orca::Ref<orca::GameObject> rewardpnl;
  orca::Ref<orca::GameObject> LevelFailPopup;
  orca::Ref<orca::GameObject> RateUsPopup;
  orca::Ref<orca::Button> StartOKButton;
  orca::Ref<orca::Text> LevelDescptionT;
  orca::Ref<orca::GameObject> LD;
  // The square-pattern screen fader copied into the scene when it holds none.
  orca::Ref<orca::ScreenFader> faderTemplate;
  orca::Ref<orca::ScreenFader> fader;
  orca::Ref<game::AudioManager> AM;
  orca::Ref<orca::Dropdown> ObjectiveList;
  std::vector<std::string> ml;
  orca::Ref<orca::Button> CutSceneSkip;
  orca::Ref<orca::Text> fishcounter;

  void start() override;

  void onHideHUD();
  void onShowHUD();
  void onhideControl();
  void onshowcontrol();
  void setObjectiveList(const std::vector<std::string>& list, int value);
  // Shows `message` in SpecialMessage for `time` seconds of game time.
  void ShowMessage(std::string message, float time);
  // Puts `message` into SpecialMessage without changing whether it shows.
  void ShowMessage(std::string message);
  void HideMessage();

 private:
  bool playerRides() const;
};

void describe_HUD_PopupManager();

}  // namespace game
