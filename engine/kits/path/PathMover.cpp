/*
 * Each update moves the object towards the target point, turns it that way and, on reaching the
 * point, lets arrive choose the next one or finish.
 */
#include "engine/kits/path/PathMover.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void PathMover::update() {
  if (finished_ || points.empty()) return;
  // An index outside the list restarts at the first point.
  if (target < 0 || target >= static_cast<int>(points.size())) target = 0;
  Transform& self = transform();
  const vec3 goal = points[static_cast<size_t>(target)]->transform().position();
  const float step = speed * engine().time.deltaTime;
  const vec3 from = self.position();
  const vec3 to = math::moveTowards(from, goal, step);
  self.setPosition(to);
  const vec3 way = goal - from;
  // Closer than 0.0001 units the direction is too short to normalize, so the rotation stays.
  if (faceDirection && glm::dot(way, way) > 1e-8f) {
    // With turnSpeed 4 and a frame of 0.02 s, 8% of the remaining turn is made; the cap prevents
    // overshooting on long frames.
    const float t = std::min(1.0f, turnSpeed * engine().time.deltaTime);
    self.setRotation(math::slerp(self.rotation(), math::lookRotation(glm::normalize(way)), t));
  }
  if (math::approximately(to, goal)) arrive();
}

void PathMover::arrive() {
  if (target + 1 < static_cast<int>(points.size())) {
    ++target;
  } else if (loop) {
    target = 0;
  } else {
    finished_ = true;
  }
}

void describe_PathMover() {
  describe<PathMover>("PathMover")
      .field<&PathMover::points>("points")
      .field<&PathMover::speed>("speed")
      .field<&PathMover::loop>("loop")
      .field<&PathMover::faceDirection>("faceDirection")
      .field<&PathMover::turnSpeed>("turnSpeed")
      .field<&PathMover::target>("target");
}

}  // namespace orca
