/*
 * Runs a countdown against a bar that touches drain. Trigger and collision callbacks both feed
 * `caught`, which only lowers the fill; `update` then reads the fill for the loss and the clock
 * for the win. `start` has to fill the bar and set the clock going first.
 */
#include "game/level/outcome/catchplayer.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

void catchplayer::start() {
  orca::must(HUD_PopupManager::Instance).PauseButton->gameObject().setActive(false);
  progresBarr->setActive(true);
  timeeText->setActive(true);
  timerIsRunning = true;
  Mask->setFillAmount(1);
}

void catchplayer::update() {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f", timeRemaining);
  timeText->text = shown;
  // Stands before the `timerIsRunning` test, so the bar is still watched after the clock stops.
  if (Mask->fillAmount() <= 0) orca::must(GameManager::Instance).onFail();
  if (!timerIsRunning) return;
  timeRemaining -= orca::engine().time.deltaTime;
  if (timeRemaining <= 0) outlasted();
}

void catchplayer::onTriggerEnter(orca::Collider& other) { caught(other.gameObject()); }

void catchplayer::onCollisionEnter(orca::Collision& collision) { caught(collision.gameObject()); }

void catchplayer::caught(orca::GameObject& other) {
  if (!other.compareTag("Player")) return;
  // The extra keeps five touches past a full bar: with a frame of 0.02 s each takes 0.2002, or
  // 1.001 in five.
  Mask->setFillAmount(Mask->fillAmount() - (kPerHit + orca::engine().time.deltaTime / 100));
}

void catchplayer::outlasted() {
  orca::log("Time has run out!");
  // Clears the overshoot of the last frame, so the label ends on 0.00 and not on a negative time.
  timeRemaining = 0;
  timerIsRunning = false;
  moral->setActive(true);
  orca::must(GameManager::Instance).onSuccess();
  // `update` goes on testing the fill, so a bar down to 0.1 is refilled before another touch could
  // empty it.
  Mask->setFillAmount(1);
  orca::must(LevelManager::instance).EventCamera->setActive(true);
  if (d) return;
  d = true;
  AudioManager& audio = orca::must(AudioManager::instance);
  audio.PlaySound(audio.Win);
}

void describe_catchplayer() {
  orca::describe<catchplayer>("catchplayer")
      .field<&catchplayer::timerIsRunning>("timerIsRunning")
      .field<&catchplayer::timeRemaining>("timeRemaining")
      .field<&catchplayer::timeText>("timeText")
      .field<&catchplayer::Mask>("Mask")
      .field<&catchplayer::AM>("AM")
      .field<&catchplayer::progresBarr>("progresBarr")
      .field<&catchplayer::moral>("moral")
      .field<&catchplayer::timeeText>("timeeText")
      .field<&catchplayer::d>("d");
}

}  // namespace game
