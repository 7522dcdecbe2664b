/*
 * Applies a reflected set of Euler angles to the object's transform once, at start; it does no
 * per-frame work.
 */
#include "game/props/AutoSetRotation.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void AutoSetRotation::start() { transform().setEulerAngles(rotationSet); }

void describe_AutoSetRotation() {
  orca::describe<AutoSetRotation>("AutoSetRotation").field<&AutoSetRotation::rotationSet>("rotationSet");
}

}  // namespace game
