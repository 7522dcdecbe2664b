/*
 * Puts its object exactly at Target's world position every frame, without smoothing or offset, and
 * leaves the rotation alone. Target has to be assigned before the first update.
 */
#include "game/presentation/MoveCameraToCharacter.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void MoveCameraToCharacter::update() { transform().setPosition(Target->transform().position()); }

void describe_MoveCameraToCharacter() {
  orca::describe<MoveCameraToCharacter>("MoveCameraToCharacter").field<&MoveCameraToCharacter::Target>("Target");
}

}  // namespace game
