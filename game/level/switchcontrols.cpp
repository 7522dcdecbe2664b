/*
 * Swaps the picker button for its popup and back, stopping the game clock while the popup is open.
 * The three numbered operations all end in choose(), which undoes each step of controls().
 */
#include "game/level/switchcontrols.hpp"

#include "engine/kits/car/CarController.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void switchcontrols::controls() {
  btn->setActive(false);
  controlpopup->setActive(true);
  orca::engine().time.timeScale = 0;
}

void switchcontrols::ChangeControl1() { choose(1); }
void switchcontrols::ChangeControl2() { choose(2); }
void switchcontrols::ChangeControl3() { choose(3); }

void switchcontrols::choose(int choice) {
  // The controller is looked up at each choice, so `car` itself must carry a CarController.
  orca::must(car->getComponent<orca::CarController>()).SetSteering(choice);
  controlpopup->setActive(false);
  btn->setActive(true);
  // Sets normal speed outright; a different time scale in force before the popup opened is not
  // restored.
  orca::engine().time.timeScale = 1;
}

void describe_switchcontrols() {
  orca::describe<switchcontrols>("switchcontrols")
      .field<&switchcontrols::btn>("btn")
      .field<&switchcontrols::controlpopup>("controlpopup")
      .field<&switchcontrols::car>("car")
      .op("controls", &switchcontrols::controls)
      .op("ChangeControl1", &switchcontrols::ChangeControl1)
      .op("ChangeControl2", &switchcontrols::ChangeControl2)
      .op("ChangeControl3", &switchcontrols::ChangeControl3);
}

}  // namespace game
