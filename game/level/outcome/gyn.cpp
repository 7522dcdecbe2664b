/*
 * Drives a fill bar and a countdown from one update. The bar loses a little each frame, and the
 * first four exercise handlers push it back up through one helper; close to full, the figure idles
 * and `btn1` goes. The fifth handler only arms the countdown: update then runs it to a win, unless
 * gym5fail stops it first and reports a loss.
 */
#include "game/level/outcome/gyn.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/screen_fader.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

namespace {
std::string twoDecimals(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

void gyn::start() {
  story::hideControls();
  Mask->setFillAmount(kStartFill);
}

void gyn::update() {
  const float dt = orca::engine().time.deltaTime;
  // Part of the drain follows time and part is per frame: at 60 frames a second it is 0.01 + 0.003
  // = 0.013 of the bar each second.
  Mask->setFillAmount(Mask->fillAmount() - (dt / 100.0f + 0.00005f));
  if (Mask->fillAmount() >= kDone) {
    story::cue(myplayer, "Idle");
    btn1->setActive(false);
  }
  if (timerIsRunning) runHold();
}

void gyn::runHold() {
  timeRemaining -= orca::engine().time.deltaTime;
  if (timeRemaining > 0) {
    timeText->text = twoDecimals(timeRemaining);
    return;
  }
  // The small negative remainder becomes 0, which gym5fail refuses, so a late release cannot
  // follow the win with a loss.
  timeRemaining = 0;
  timerIsRunning = false;
  timeText->text = twoDecimals(0);
  story::cue(myplayer, "Idle");
  orca::log("Time has run out!");
  story::succeed();
  story::eventCameraOn();
  // Pressing gym5 again at 0 would end the hold once more on the next update; `d` keeps the win
  // sound to one play.
  if (!d) {
    d = true;
    story::playWin();
  }
}

void gyn::exercise(const char* trigger) {
  const float dt = orca::engine().time.deltaTime;
  // At 60 frames a second a press adds about 0.0102, so going from 0.3 to 0.95 takes some 64
  // presses, plus those that make up for the drain.
  Mask->setFillAmount(Mask->fillAmount() + dt / 100.0f + 0.01f);
  story::cue(myplayer, trigger);
}

void gyn::gym1() { exercise("gym1"); }
void gyn::gym2() { exercise("gym2"); }
void gyn::gym3() {
  exercise("gym3");
  // The active state of the weights doubles as the "already shown" flag, so no separate field is
  // needed.
  if (weighlong->activeSelf()) return;
  weighlong->setActive(true);
  // The weights come out behind a short fade, the first time only: a fade on every lift would
  // queue up and keep the screen dark long after the tapping.
  if (orca::ScreenFader* fader = orca::ScreenFader::find()) {
    fader->fadeIn(1);
    fader->fadeOut(1);
  }
}
void gyn::gym4() { exercise("gym4"); }

void gyn::gym5() {
  story::cue(myplayer, "gym5");
  timerIsRunning = true;
}

void gyn::gym5fail() {
  if (!timerIsRunning || timeRemaining <= 0) return;
  story::playLose();
  timerIsRunning = false;
  story::fail();
  timeText->gameObject().setActive(false);
  btn->setActive(false);
}

void describe_gyn() {
  orca::describe<gyn>("gyn")
      .field<&gyn::myplayer>("myplayer")
      .field<&gyn::Mask>("Mask")
      .field<&gyn::weighlong>("weighlong")
      .field<&gyn::btn1>("btn1")
      .field<&gyn::btn>("btn")
      .field<&gyn::timeText>("timeText")
      .field<&gyn::timeRemaining>("timeRemaining")
      .field<&gyn::timerIsRunning>("timerIsRunning")
      .field<&gyn::d>("d")
      .op("gym1", &gyn::gym1)
      .op("gym2", &gyn::gym2)
      .op("gym3", &gyn::gym3)
      .op("gym4", &gyn::gym4)
      .op("gym5", &gyn::gym5)
      .op("gym5fail", &gyn::gym5fail);
}

}  // namespace game
