// The referee of a level: counts kills against the level's kill goal, runs the level-complete
// and level-failed sequences, pauses and resumes the game through the time scale, answers the
// buttons of the level popups, and moves the saved level keys on to the next level.
#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class AudioManager;
class HUD_PopupManager;
class LevelManager;
class RewardedAdsButton2xcoins;

class GameManager : public orca::Component {
 public:
  static GameManager* Instance;

  orca::Ref<game::HUD_PopupManager> hudPopupManager;
  orca::Ref<game::AudioManager> AudioManager;
  orca::Ref<game::LevelManager> levelManager;
  orca::Ref<orca::GameObject> carss;
  orca::Ref<orca::GameObject> star1;
  orca::Ref<orca::GameObject> star2;
  orca::Ref<orca::GameObject> star3;
  orca::Ref<orca::GameObject> vcont;
  int kills = 0;
  int score = 0;
  std::vector<int> levelkills;
  bool a = false;
  orca::Ref<orca::GameObject> player;
  orca::Ref<orca::GameObject> upcontrols;
  orca::Ref<orca::AudioSource> underwater;
  orca::Ref<orca::AudioSource> abovwwater;
  std::vector<orca::Ref<orca::GameObject>> attack;
  int fishcount = 0;
  orca::Ref<orca::GameObject> fishImage;
  orca::Ref<orca::GameObject> taturailbutton;
  orca::Ref<orca::GameObject> level4;
  orca::Ref<orca::GameObject> countdown;
  orca::Ref<game::RewardedAdsButton2xcoins> coin2x;

  void start() override;
  void update() override;

  // One prey killed.
  void add();
  // The level is won / lost: each call runs its sequence once more.
  void onSuccess();
  void onFail();

  // Buttons of the HUD and the popups.
  void StartOK();
  void OnPause();
  void OnResume();
  void onReload();
  void onHome();
  void onHomeSuccess();
  void onNextLevel();
  void ggggg();
  void givereward2x();
  void onRateUs();
  void SHOWRATEUS();
  void OnRateUsLater();
  void onHideObjective();
  void onVideoSkip();

  // Between the level's start button and the beginning of either end: the player's controls
  // steer only then (the on-screen ones are hidden outside it, and the keyboard keeps to that).
  bool playing() const { return playing_; }

 private:
  bool playing_ = false;
  bool killGoalReached() const;
  void clickSound();
  orca::Co LevelComplete();
  orca::Co LevelFailed();
};

void describe_GameManager();

}  // namespace game
