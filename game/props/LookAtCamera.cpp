/*
 * Turns the object towards a camera's position, either once in start or on every update;
 * lookOnlyOnAwake chooses, and the two paths exclude each other.
 */
#include "game/props/LookAtCamera.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void LookAtCamera::start() {
  // A camera set beforehand is kept; the main one only fills an empty reference.
  if (!lookAtCamera) lookAtCamera = orca::Camera::main();
  if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::update() {
  if (!lookOnlyOnAwake) LookCam();
}

void LookAtCamera::LookCam() { transform().lookAt(lookAtCamera->transform().position()); }

void describe_LookAtCamera() {
  orca::describe<LookAtCamera>("LookAtCamera")
      .field<&LookAtCamera::lookAtCamera>("lookAtCamera")
      .field<&LookAtCamera::lookOnlyOnAwake>("lookOnlyOnAwake")
      .op("LookCam", &LookAtCamera::LookCam);
}

}  // namespace game
