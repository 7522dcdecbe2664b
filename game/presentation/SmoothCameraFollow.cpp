#include "game/presentation/SmoothCameraFollow.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
using orca::Input;

// An Euler read (0..360) as a signed angle, so a rig authored looking slightly up starts there.
float signedDegrees(float a) { return a > 180.0f ? a - 360.0f : a; }

// The lower bound wins when the bounds cross, so a scene's odd clamp angle cannot break it.
float clampPitch(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void SmoothCameraFollow::start() {
  orca::vec3 e = transform().localEulerAngles();
  rotY = e.y;
  rotX = signedDegrees(e.x);
}

void SmoothCameraFollow::update() {
  float stickX = Input::getAxis("RightStickHorizontal");
  float stickZ = Input::getAxis("RightStickVertical");
  mouseX = Input::getAxis("Mouse X");
  mouseY = Input::getAxis("Mouse Y");
  finalInputX = stickX + mouseX;
  finalInputZ = stickZ + mouseY;
  float dt = orca::engine().time.deltaTime;
  rotY += finalInputX * inputSensitivitty * dt;
  rotX += finalInputZ * inputSensitivitty * dt;
  rotX = clampPitch(rotX, kLowestPitch, clampAngle);
  transform().setRotation(orca::math::euler(rotX, rotY, 0.0f));
}

void SmoothCameraFollow::lateUpdate() { transform().setPosition(CameraFollowObj->transform().position()); }

void describe_SmoothCameraFollow() {
  using S = SmoothCameraFollow;
  orca::describe<S>("SmoothCameraFollow")
      .field<&S::CameraFollowObj>("CameraFollowObj")
      .field<&S::clampAngle>("clampAngle")
      .field<&S::inputSensitivitty>("inputSensitivitty")
      .field<&S::mouseX>("mouseX")
      .field<&S::mouseY>("mouseY")
      .field<&S::finalInputX>("finalInputX")
      .field<&S::finalInputZ>("finalInputZ");
}

}  // namespace game
