/*
 * Brakes a car through its rigidbody's drag in a sequence run from start: raise the drag, show the
 * camera, wait, then hide the camera and set a low drag.
 */
#include "game/props/carstop.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void carstop::start() { startSequence(stop()); }

orca::Co carstop::stop() {
  orca::must(car->getComponent<orca::Rigidbody>()).drag = 100;
  // The camera may be left empty; the wait and both drag changes run either way.
  if (cam) cam->gameObject().setActive(true);
  co_await orca::waitSeconds(static_cast<float>(time));
  if (cam) cam->gameObject().setActive(false);
  orca::must(car->getComponent<orca::Rigidbody>()).drag = 0.05f;
}

void describe_carstop() {
  orca::describe<carstop>("carstop")
      .field<&carstop::car>("car")
      .field<&carstop::time>("time")
      .field<&carstop::cam>("cam")
      .op("stop", &carstop::stop);
}

}  // namespace game
