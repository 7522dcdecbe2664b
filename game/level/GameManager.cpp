/*
 * Takes a level from its start button to its end popup. StartOK() begins play, update() watches
 * the kill goal, and either ending runs as a coroutine: it ends play, hides the HUD, waits, shows
 * its popup and stops the clock. Game time therefore stands still behind the pause and end popups
 * until OnResume(), StartOK() or the start() of a newly loaded scene sets the scale back to 1.
 * Progress is saved through levelmanager when a level is won, and directly in onNextLevel().
 */
#include "game/level/GameManager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/web_pages.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;

GameManager* GameManager::Instance = nullptr;

namespace {
constexpr int kTargetFrameRate = 300;
constexpr const char* kStorePageSetting = "web.store_page";

bool isFishLevel(int level) { return level == 3 || level == 7 || level == 15 || level == 19; }
}  // namespace

void GameManager::start() {
  orca::engine().time.timeScale = 1.0f;
  orca::engine().screen.orientation = orca::ScreenOrientation::LandscapeLeft;
  Instance = this;
  int level = Prefs::getInt(keys::kKey);
  if (level == 4) {
    // Level 4 needs at least two entries in `attack`, since at() throws when an index is missing.
    attack.at(0)->setActive(false);
    attack.at(1)->setActive(false);
  }
  if (isFishLevel(level)) fishImage->setActive(true);
}

void GameManager::update() {
  // The goal stays reached once it is met, so `a` makes sure the win is started from here only
  // once. Without it every later frame would launch another LevelComplete().
  if (killGoalReached() && !a) {
    onSuccess();
    a = true;
  }
  orca::engine().screen.targetFrameRate = kTargetFrameRate;
  if (orca::Input::getKeyUp("0"))
    onFail();
  else if (orca::Input::getKeyUp("1"))
    onSuccess();
}

// A level number with no entry in `levelkills` has no kill goal.
bool GameManager::killGoalReached() const {
  // Level 1 reads entry 0. A saved level of 0 gives -1 and is turned away by the range check.
  int index = Prefs::getInt(keys::kKey) - 1;
  if (index < 0 || index >= static_cast<int>(levelkills.size())) return false;
  // Reached, not only met exactly: two prey taken in one frame must still end the level.
  return kills >= levelkills[static_cast<size_t>(index)];
}

void GameManager::add() {
  ++kills;
  hudPopupManager->fishcounter->text = std::to_string(kills);
  score += 200;
}

void GameManager::onSuccess() { startSequence(LevelComplete()); }

void GameManager::onFail() { startSequence(LevelFailed()); }

orca::Co GameManager::LevelComplete() {
  playing_ = false;
  hudPopupManager->onHideHUD();
  // Unlocking comes before the wait, so the progress is kept even if the player leaves during that
  // second. Winning level 4 opens level 5, and the money is added only if level 5 was still
  // locked.
  levelmanager::UpdateLevel(levelManager->LevelNumber + 1);
  co_await orca::waitSeconds(1.0f);
  vcont->setActive(false);
  hudPopupManager->rewardpnl->setActive(true);
  hudPopupManager->LevelUpPopup->setActive(true);
  hudPopupManager->PopCanvas->setEnabled(true);
  // Stopping the clock must come last: the wait above counts game time and would never finish at a
  // scale of 0.
  orca::engine().time.timeScale = 0.0f;
}

// Follows the same order as a win, with a longer wait, but saves nothing, so a lost level leaves
// the progress as it was.
orca::Co GameManager::LevelFailed() {
  playing_ = false;
  hudPopupManager->onHideHUD();
  co_await orca::waitSeconds(2.0f);
  hudPopupManager->LevelFailPopup->setActive(true);
  hudPopupManager->PopCanvas->setEnabled(true);
  orca::engine().time.timeScale = 0.0f;
}

void GameManager::StartOK() {
  playing_ = true;
  orca::engine().time.timeScale = 1.0f;
  hudPopupManager->StartOKButton->gameObject().setActive(false);
  hudPopupManager->PopCanvas->setEnabled(false);
  // The stored key makes this a one-time step: the button appears the first time level 1 is
  // started and not on later starts.
  if (Prefs::getInt(keys::kKey) == 1 && !Prefs::hasKey(keys::kTaturial)) {
    Prefs::setInt(keys::kTaturial, 1);
    taturailbutton->setActive(true);
  }
  if (levelManager->PlayerCurrentState == PlayerState::onRide)
    hudPopupManager->VehicleCanvas->gameObject().setActive(true);
  hudPopupManager->onShowHUD();
  clickSound();
  // Only time trials run the timer. On other levels the parent of the time text is hidden, which
  // takes the text and whatever else sits under that parent with it.
  if (levelManager->isTimeTrial)
    levelManager->UseTimer = true;
  else
    orca::must(hudPopupManager->TimeText->transform().parent()).gameObject().setActive(false);
  if (levelManager->LevelNumber == 4) countdown->setActive(true);
}

void GameManager::OnPause() {
  hudPopupManager->PopCanvas->setEnabled(true);
  hudPopupManager->onHideHUD();
  hudPopupManager->PausePopup->setActive(true);
  AudioManager->PlaySound(AudioManager->popUpSound);
  // The timer has its own switch besides the time scale, so pausing turns off both.
  levelManager->UseTimer = false;
  orca::engine().time.timeScale = 0.0f;
}

void GameManager::OnResume() {
  orca::engine().time.timeScale = 1.0f;
  clickSound();
  hudPopupManager->PopCanvas->setEnabled(false);
  hudPopupManager->onShowHUD();
  hudPopupManager->PausePopup->setActive(false);
  // A level without a time limit must not gain a running timer just by being paused and resumed.
  if (levelManager->isTimeTrial) levelManager->UseTimer = true;
}

void GameManager::onReload() {
  clickSound();
  // The clock may still be stopped by a popup at this point; start() sets it running again in the
  // reloaded level.
  orca::engine().loadScene(levelManager->LevelName);
}

void GameManager::onHome() {
  clickSound();
  orca::engine().loadScene("Menu");
}

void GameManager::onHomeSuccess() { onHome(); }

void GameManager::onNextLevel() {
  clickSound();
  // The unlocked level rises only when the player is on the last open one: 5 played of 5 open
  // becomes 6 and 6, while 3 of 5 becomes 4 and 5. After a normal win UpdateLevel() has already
  // raised it, so only the played level moves on. No money is paid on this path.
  if (Prefs::getInt(keys::kKey) == Prefs::getInt(keys::kOpenLevel))
    Prefs::setInt(keys::kOpenLevel, Prefs::getInt(keys::kOpenLevel) + 1);
  Prefs::setInt(keys::kKey, Prefs::getInt(keys::kKey) + 1);
  orca::engine().loadScene("3");
}

// Unlike onNextLevel(), this unlocks nothing: setLevel() ignores the request if the next level is
// still locked, so it relies on LevelComplete() having opened it.
void GameManager::ggggg() { levelmanager::setLevel(levelManager->LevelNumber + 1); }

void GameManager::givereward2x() {
  orca::log("show reward video");
  coin2x->ShowAd();
}

void GameManager::onRateUs() {
  clickSound();
  orca::WebPages::open(orca::Settings::global().getString(kStorePageSetting));
}

void GameManager::SHOWRATEUS() { hudPopupManager->RateUsPopup->setActive(true); }

void GameManager::OnRateUsLater() {
  hudPopupManager->RateUsPopup->setActive(false);
  clickSound();
}

// Disables the popup canvas as well as closing the list, so other popups on that canvas disappear
// too.
void GameManager::onHideObjective() {
  hudPopupManager->PopCanvas->setEnabled(false);
  hudPopupManager->ObjectiveList->hide();
}

void GameManager::onVideoSkip() { clickSound(); }

void GameManager::clickSound() { AudioManager->PlaySound(AudioManager->Click); }

// The list is kept by hand. Private parts such as playing_ and the two coroutines are left out,
// and a new field or button method can be reached by name only once it is added here.
void describe_GameManager() {
  using G = GameManager;
  orca::describe<G>("GameManager")
      .field<&G::hudPopupManager>("hudPopupManager")
      .field<&G::AudioManager>("AudioManager")
      .field<&G::levelManager>("levelManager")
      .field<&G::carss>("carss")
      .field<&G::star1>("star1")
      .field<&G::star2>("star2")
      .field<&G::star3>("star3")
      .field<&G::vcont>("vcont")
      .field<&G::kills>("kills")
      .field<&G::score>("score")
      .field<&G::levelkills>("levelkills")
      .field<&G::a>("a")
      .field<&G::player>("player")
      .field<&G::upcontrols>("upcontrols")
      .field<&G::underwater>("underwater")
      .field<&G::abovwwater>("abovwwater")
      .field<&G::attack>("attack")
      .field<&G::fishcount>("fishcount")
      .field<&G::fishImage>("fishImage")
      .field<&G::taturailbutton>("taturailbutton")
      .field<&G::level4>("level4")
      .field<&G::countdown>("countdown")
      .field<&G::coin2x>("coin2x")
      .op("add", &G::add)
      .op("onSuccess", &G::onSuccess)
      .op("onFail", &G::onFail)
      .op("StartOK", &G::StartOK)
      .op("OnPause", &G::OnPause)
      .op("OnResume", &G::OnResume)
      .op("onReload", &G::onReload)
      .op("onHome", &G::onHome)
      .op("onHomeSuccess", &G::onHomeSuccess)
      .op("onNextLevel", &G::onNextLevel)
      .op("ggggg", &G::ggggg)
      .op("givereward2x", &G::givereward2x)
      .op("onRateUs", &G::onRateUs)
      .op("SHOWRATEUS", &G::SHOWRATEUS)
      .op("OnRateUsLater", &G::OnRateUsLater)
      .op("onHideObjective", &G::onHideObjective)
      .op("onVideoSkip", &G::onVideoSkip)
      .instance(&G::Instance);
}

}  // namespace game
