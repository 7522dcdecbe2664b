/*
 * Moves the object by a velocity in its own space and flips that velocity whenever the timer has
 * run out.
 */
#include "game/combat/UpDownObjectC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void UpDownObjectC::update() {
  float dt = orca::engine().time.deltaTime;
  transform().translate(orca::vec3(moveX, moveY, moveZ) * dt, orca::Space::Self);
  // With duration 1 and frames of 0.25 s, four frames fill `wait`; the fifth still moves the old
  // way, then flips.
  if (wait >= duration) {
    moveX = -moveX;
    moveY = -moveY;
    moveZ = -moveZ;
    wait = 0;
  } else {
    wait += dt;
  }
}

void describe_UpDownObjectC() {
  orca::describe<UpDownObjectC>("UpDownObjectC")
      .field<&UpDownObjectC::moveX>("moveX")
      .field<&UpDownObjectC::moveY>("moveY")
      .field<&UpDownObjectC::moveZ>("moveZ")
      .field<&UpDownObjectC::duration>("duration");
}

}  // namespace game
