/*
 * Runs the race start as a timed coroutine. start() switches the touch controls off and launches
 * countdownn(), which hands each step to show() and finally returns the controls and enables both
 * rivals' movers.
 */
#include "game/missions/countdownrace.hpp"

#include "engine/kits/path/PathMover.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/text.hpp"

namespace game {

void countdownrace::start() {
  padctl_joystick->setActive(false);
  padctl_trackpad->setActive(false);
  startSequence(countdownn());
}

void countdownrace::show(const char* step, orca::AudioSource& sound) {
  // The object goes off before the text changes and on again after it, so every step is a fresh
  // activation of the label.
  countdowntxt->setActive(false);
  orca::must(countdowntxt->getComponent<orca::Text>()).text = step;
  sound.play();
  countdowntxt->setActive(true);
}

orca::Co countdownrace::countdownn() {
  // The waits add up: "3" appears after about 0.5 s, "2" after 1.5 s, "1" after 2.5 s and "GO"
  // after 3.5 s, when the race is released with no further wait.
  co_await orca::waitSeconds(0.5f);
  show("3", *sound_3);
  co_await orca::waitSeconds(1.0f);
  show("2", *sound_2);
  co_await orca::waitSeconds(1.0f);
  show("1", *sound_1);
  co_await orca::waitSeconds(1.0f);
  show("GO", *sound_go);
  padctl_joystick->setActive(true);
  padctl_trackpad->setActive(true);
  // Nothing in this class disables the movers, so they must begin disabled for the rivals to wait
  // for "GO".
  orca::must(animal1->getComponent<orca::PathMover>()).setEnabled(true);
  orca::must(animal2->getComponent<orca::PathMover>()).setEnabled(true);
}

void describe_countdownrace() {
  using C = countdownrace;
  orca::describe<C>("countdownrace")
      .field<&C::countdowntxt>("countdowntxt")
      .field<&C::animal1>("animal1")
      .field<&C::animal2>("animal2")
      .field<&C::sound_go>("sound_go")
      .field<&C::sound_3>("sound_3")
      .field<&C::sound_2>("sound_2")
      .field<&C::sound_1>("sound_1")
      .field<&C::padctl_joystick>("padctl_joystick")
      .field<&C::padctl_trackpad>("padctl_trackpad")
      .op("countdownn", &C::countdownn);
}

}  // namespace game
