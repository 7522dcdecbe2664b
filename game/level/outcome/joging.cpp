/*
 * Balances a per-frame drain against button presses and judges the bar straight after each drain.
 * A press raises the bar and cues the four figures, but its effect on the result is seen at the
 * next update. The two flags `d` and `e` carry over between frames so that a lasting result does
 * not repeat its sound.
 */
#include "game/level/outcome/joging.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void joging::start() {
  orca::must(HUD_PopupManager::Instance).onhideControl();
  Mask->setFillAmount(kStartFill);
}

void joging::update() {
  // At 60 frames a second this takes about 0.013 a second, so the starting 0.3 is gone in roughly
  // 23 seconds without a press.
  Mask->setFillAmount(Mask->fillAmount() - (orca::engine().time.deltaTime / 100 + 0.00005f));
  judge();
}

void joging::btn() {
  Mask->setFillAmount(Mask->fillAmount() + orca::engine().time.deltaTime / 100 + 0.01f);
  const char* trigger = a ? "yoga" : "yoga1";
  // The list holds pointers to the references, hence the double dereference; all four figures need
  // an animator.
  for (auto* swimmer : {&myPlayer, &y1, &y2, &y3}) cue(**swimmer, trigger);
  a = !a;
}

void joging::cue(orca::GameObject& swimmer, const char* trigger) {
  orca::must(swimmer.getComponent<orca::Animator>()).setTrigger(trigger);
}

// The image keeps its fill within 0..1, so an emptied bar reads exactly 0.
void joging::judge() {
  // Both managers are fetched before the bar is looked at, so they must exist from the first
  // update, not just at the end.
  AudioManager& audio = orca::must(AudioManager::instance);
  GameManager& gm = orca::must(GM->getComponent<GameManager>());
  const float fill = Mask->fillAmount();
  if (fill == 0) {
    cue(*myPlayer, "Idle");
    gm.onFail();
    orca::log("level fail");
    if (!d) audio.PlaySound(audio.Lose);
    d = true;
  }
  if (fill >= kWinFill) {
    cue(*myPlayer, "Idle");
    gm.onSuccess();
    if (!e) audio.PlaySound(audio.Win);
    e = true;
    orca::log("level clear");
  }
}

void describe_joging() {
  orca::describe<joging>("joging")
      .field<&joging::AM>("AM")
      .field<&joging::myPlayer>("myPlayer")
      .field<&joging::y1>("y1")
      .field<&joging::y2>("y2")
      .field<&joging::y3>("y3")
      .field<&joging::GM>("GM")
      .field<&joging::Mask>("Mask")
      .field<&joging::a>("a")
      .field<&joging::d>("d")
      .field<&joging::e>("e")
      .op("btn", &joging::btn);
}

}  // namespace game
