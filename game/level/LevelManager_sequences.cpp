// The level manager's timed sequences: the start cutscene, the level description and its
// typing.
#include "engine/core/log.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/LevelStartCutscene.hpp"
#include "game/level/level_text.hpp"

namespace game {

orca::Co LevelManager::LevelStartCutsceneSequence(float seconds) {
  Player->setActive(false);
  if (orca::must(LevelStartCutsceneCamera->getComponent<LevelStartCutscene>()).IsSkipAble) {
    orca::Button& skip = *hudPopupManager->CutSceneSkip;
    skip.gameObject().setActive(true);
    orca::Ref<LevelManager> self(this);
    skip.onClick.addListener([self] {
      if (self) self.get()->EndCutscene();
    });
  }
  orca::log("inCutscene");
  hudPopupManager->onHideHUD();
  PlayerCamera->setActive(false);
  hudPopupManager->StartOKButton->gameObject().setActive(false);
  LevelStartCutsceneCamera->setActive(true);
  co_await orca::waitSeconds(seconds);
  hudPopupManager->fader->fadeIn(1.0f);
  EndCutscene();
}

// The description and its typing run in real time: a level may hold the game still until its
// start button is pressed (the time scale at 0), and the button must still come.
orca::Co LevelManager::LevelDescriptionSequence() {
  co_await orca::waitRealtime(1.0f);
  hudPopupManager->fader->fadeOut(1.0f);
  co_await orca::waitRealtime(0.01f);
  startSequence(TypingSequence());
  hudPopupManager->LD->setActive(true);
  hudPopupManager->LevelDescptionT->gameObject().setActive(true);
  hudPopupManager->PopCanvas->setEnabled(true);
  co_await orca::waitRealtime(static_cast<float>(LDTime));
  hudPopupManager->StartOKButton->gameObject().setActive(true);
  hudPopupManager->LD->setActive(false);
  hudPopupManager->LevelDescptionT->gameObject().setActive(false);
}

orca::Co LevelManager::TypingSequence() {
  co_await orca::waitRealtime(1.5f);
  size_t length = characterCount(LevelDescription);
  for (size_t n = 0; n <= length; ++n) {
    currentText = firstCharacters(LevelDescription, n);
    hudPopupManager->LevelDescptionT->text = currentText;
    co_await orca::waitRealtime(0.05f);
  }
}

}  // namespace game
