/*
 * Runs a reaction game beside the trainees' animations. The first exercise press starts `arming`,
 * an endless loop that opens one button at a time; `clickk` turns a tap into points only while
 * that button's `armed_` entry is set. `update` watches the score and shuts everything down once.
 */
#include "game/level/outcome/forcePT.hpp"

#include "engine/core/random.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void forcePT::start() {
  story::hideControls();
  for (auto& b : btns) b->interactable = false;
}

void forcePT::update() {
  if (won_ || scorevalue < kWinningScore) return;
  won_ = true;
  // Stopped before the buttons are disabled, or the loop could wake and enable one again after the
  // win.
  stopAllSequences();
  for (auto& b : btns) b->interactable = false;
  story::succeed();
  orca::log("200");
  orca::log("Mission Clear");
  for (auto& d : drillbtns) d->setActive(false);
}

void forcePT::exercise(const char* trigger) {
  for (auto& t : trainees) story::cue(t, trigger);
  // Later presses still change the trainees' exercise but never start a second loop.
  if (running_ || won_) return;
  running_ = true;
  startSequence(arming());
}

orca::Co forcePT::arming() {
  // Only buttons with an `armed_` slot take part: six buttons use the first four, three use all
  // three.
  const int n = static_cast<int>(std::min<size_t>(btns.size(), armed_.size()));
  if (n == 0) co_return;
  while (true) {
    co_await orca::waitSeconds(kRest);
    const int i = orca::Random::range(0, n);
    armed_[i] = true;
    btns[i]->interactable = true;
    co_await orca::waitSeconds(kWindow);
    armed_[i] = false;
    btns[i]->interactable = false;
  }
}

void forcePT::clickk(int index) {
  if (index < 0 || index >= static_cast<int>(armed_.size()) || !armed_[index]) return;
  // The button stays interactable until its window closes, so clearing the slot is what limits
  // each arming to one score. Ten are needed; armings come at 4, 10, 16 seconds and so on, putting
  // the tenth at about 58.
  armed_[index] = false;
  scorevalue += kPoints;
  score->text = std::to_string(scorevalue);
}

void forcePT::situpss() { exercise("situps"); }
void forcePT::pushups() { exercise("push"); }
void forcePT::circless() { exercise("circle"); }
void forcePT::bellys() { exercise("Belly"); }

void describe_forcePT() {
  orca::describe<forcePT>("forcePT")
      .field<&forcePT::trainees>("trainees")
      .field<&forcePT::btns>("btns")
      .field<&forcePT::drillbtns>("drillbtns")
      .field<&forcePT::score>("score")
      .field<&forcePT::scorevalue>("scorevalue")
      .op("situpss", &forcePT::situpss)
      .op("pushups", &forcePT::pushups)
      .op("circless", &forcePT::circless)
      .op("bellys", &forcePT::bellys)
      .op("clickk", &forcePT::clickk);
}

}  // namespace game
