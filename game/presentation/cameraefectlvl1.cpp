/*
 * Runs once at start: deactivates the cam object and turns on the engine's drunk effect, which
 * nothing here turns off.
 */
#include "game/presentation/cameraefectlvl1.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/drunk_effect.hpp"

namespace game {

void cameraefectlvl1::start() {
  cam->setActive(false);
  orca::CameraEffects::setDrunk(true);
}

void describe_cameraefectlvl1() {
  orca::describe<cameraefectlvl1>("cameraefectlvl1").field<&cameraefectlvl1::cam>("cam");
}

}  // namespace game
