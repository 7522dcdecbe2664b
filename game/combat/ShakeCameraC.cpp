/*
 * Passes the shake strength and duration to the follow camera once at start. Without an object
 * tagged MainCamera, or a FollowCamera on it, nothing happens.
 */
#include "game/combat/ShakeCameraC.hpp"

#include "engine/kits/combat/follow_camera.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void ShakeCameraC::start() {
  orca::GameObject* cam = orca::engine().findWithTag("MainCamera");
  if (auto* follow = cam ? cam->getComponent<orca::FollowCamera>() : nullptr) follow->Shake(shakeValue, shakeDuration);
}

void describe_ShakeCameraC() {
  orca::describe<ShakeCameraC>("ShakeCameraC")
      .field<&ShakeCameraC::shakeValue>("shakeValue")
      .field<&ShakeCameraC::shakeDuration>("shakeDuration");
}

}  // namespace game
