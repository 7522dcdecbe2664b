/*
 * Writes the target's yaw, negated, into its own local z each frame: a heading of 90 gives -90,
 * with local x and y held at 0.
 */
#include "game/props/WheelRotation.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void WheelRotation::update() {
  float heading = target->transform().eulerAngles().y;
  transform().setLocalEulerAngles({0, 0, -heading});
}

void describe_WheelRotation() {
  orca::describe<WheelRotation>("WheelRotation").field<&WheelRotation::target>("target");
}

}  // namespace game
