/*
 * Keeps the starting view from start() and applies the mouse to the live view in update(), so
 * start() must have run before a reset has anything to restore. The position saved is the camera's
 * own, the rotation its parent's.
 */
#include "game/presentation/test_mera_ch.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/camera.hpp"

namespace game {

namespace {
using orca::Input;
orca::Camera& mainCamera() { return orca::must(orca::Camera::main()); }
}  // namespace

void test_mera_ch::start() {
  cameraParent = orca::engine().find("CameraP");
  orca::Camera& cam = mainCamera();
  defaultPosition = cam.transform().position();
  defaultRotation = cameraParent->transform().rotation();
  defaultZoom = cam.fieldOfView;
}

void test_mera_ch::update() {
  orca::Camera& cam = mainCamera();
  if (Input::getMouseButton(1))
    cameraParent->transform().rotate(orca::math::kUp, Input::getAxisRaw("Mouse X") * kTurnPerUnit);
  cam.fieldOfView += Input::getAxis("Mouse ScrollWheel") * kZoomPerUnit;
  // A wheel step of -1 at 15 degrees would give -5, which becomes 10 here.
  if (cam.fieldOfView < kNarrowest) cam.fieldOfView = kNarrowest;
  // Runs last, so it overrides this frame's turn and zoom.
  if (Input::getMouseButton(2)) {
    cam.transform().setPosition(defaultPosition);
    cameraParent->transform().setRotation(defaultRotation);
    cam.fieldOfView = defaultZoom;
  }
}

void describe_test_mera_ch() { orca::describe<test_mera_ch>("test_mera_ch"); }

}  // namespace game
