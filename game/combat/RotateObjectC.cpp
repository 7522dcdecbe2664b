/*
 * Scales the rates by frame time, so the turning speed does not depend on frame rate: 5 degrees a
 * second over 0.02 s turns 0.1 degrees.
 */
#include "game/combat/RotateObjectC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void RotateObjectC::update() {
  transform().rotate(orca::vec3(rotateX, rotateY, rotateZ) * orca::engine().time.deltaTime, orca::Space::Self);
}

void describe_RotateObjectC() {
  orca::describe<RotateObjectC>("RotateObjectC")
      .field<&RotateObjectC::rotateX>("rotateX")
      .field<&RotateObjectC::rotateY>("rotateY")
      .field<&RotateObjectC::rotateZ>("rotateZ");
}

}  // namespace game
