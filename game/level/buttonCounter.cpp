/*
 * Clicks arrive through the registered ButtonClick operation and only raise the counter; update is
 * what reads it and hides the button.
 */
#include "game/level/buttonCounter.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void buttonCounter::ButtonClick() { counter += 1; }

void buttonCounter::update() {
  // Runs again on each update for as long as the counter stays at 2.
  if (counter == 2) button->setActive(false);
}

void describe_buttonCounter() {
  orca::describe<buttonCounter>("buttonCounter")
      .field<&buttonCounter::button>("button")
      .field<&buttonCounter::counter>("counter")
      .op("ButtonClick", &buttonCounter::ButtonClick);
}

}  // namespace game
