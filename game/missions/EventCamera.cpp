/*
 * Puts the camera at StartPoint, if one is set, then on each update turns its offset from the
 * centre about the up axis and aims it back. The turn keeps distance and height, so the starting
 * position sets the orbit's size.
 */
#include "game/missions/EventCamera.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void EventCamera::start() {
  if (StartPoint)
    transform().setPositionAndRotation(StartPoint->transform().position(), StartPoint->transform().rotation());
}

void EventCamera::update() {
  const orca::vec3 centre = Target->transform().position() + Offset;
  const float degrees = RotateSpeed * orca::engine().time.timeScale;
  const orca::quat turn = orca::math::angleAxis(degrees, orca::math::kUp);
  orca::Transform& self = transform();
  self.setPosition(centre + turn * (self.position() - centre));
  const orca::vec3 look = centre - self.position();
  // At the centre itself there is no direction to normalize, so the old rotation stays.
  if (glm::dot(look, look) > 1e-10f) self.setRotation(orca::math::lookRotation(glm::normalize(look)));
}

void describe_EventCamera() {
  orca::describe<EventCamera>("EventCamera")
      .field<&EventCamera::StartPoint>("StartPoint")
      .field<&EventCamera::Target>("Target")
      .field<&EventCamera::Offset>("Offset")
      .field<&EventCamera::RotateSpeed>("RotateSpeed");
}

}  // namespace game
