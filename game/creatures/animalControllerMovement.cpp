/*
 * Turns raw input axes into a world yaw around the camera, then turns the body and moves the
 * controller from it.
 */
#include "game/creatures/animalControllerMovement.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void animalControllerMovement::update() {
  orca::vec3 direction(orca::Input::getAxisRaw("Horizontal"), 0.0f, orca::Input::getAxisRaw("Vertical"));
  // Without input the yaw stays as it is, and the zero vector never reaches normalize.
  if (glm::length(direction) < 0.1f) return;
  direction = glm::normalize(direction);
  const float dt = orca::engine().time.deltaTime;
  // Yaw is measured from +z towards +x: input (1, 0) gives 90 degrees, and a camera yaw of 30
  // makes it 120.
  const float target = std::atan2(direction.x, direction.z) * 57.29578f + cam->transform().eulerAngles().y;
  const float yaw =
      orca::math::smoothDampAngle(transform().eulerAngles().y, target, turnSmoothVelocity, turnSmoothTime, dt);
  transform().setRotation(orca::math::euler(0.0f, yaw, 0.0f));
  const orca::vec3 heading = orca::math::euler(0.0f, target, 0.0f) * orca::math::kForward;
  controller->move(heading * speed * dt);
}

void describe_animalControllerMovement() {
  using A = animalControllerMovement;
  orca::describe<A>("animalControllerMovement")
      .field<&A::controller>("controller")
      .field<&A::cam>("cam")
      .field<&A::speed>("speed")
      .field<&A::turnSmoothTime>("turnSmoothTime");
}

}  // namespace game
