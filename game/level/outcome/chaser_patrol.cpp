/*
 * Drives an agent owned by the caller: `begin` sends it to a first point, and `step`, called each
 * frame, alternates walking and waiting. `waited_` holds the phase, negative while walking and a
 * running time while waiting. `chase` and `face` are static and leave the patrol state alone.
 */
#include "game/level/outcome/chaser_patrol.hpp"

#include "engine/core/random.hpp"

namespace game {

void ChaserPatrol::begin(orca::NavMeshAgent& agent, const std::vector<orca::Ref<orca::GameObject>>& points,
                         bool isRandom) {
  if (points.empty()) return;
  current_ = isRandom ? next(static_cast<int>(points.size()), true) : 0;
  waited_ = -1;
  agent.setDestination(points[current_]->transform().position());
}

void ChaserPatrol::step(orca::NavMeshAgent& agent, const std::vector<orca::Ref<orca::GameObject>>& points,
                        bool isRandom) {
  // Until the new path is ready, the remaining distance may not describe it and could pass for an
  // arrival.
  if (points.empty() || agent.pathPending()) return;
  if (waited_ < 0) {
    if (agent.remainingDistance() > kArrived) return;
    waited_ = 0;
  }
  waited_ += orca::engine().time.deltaTime;
  if (waited_ < kWait) return;
  waited_ = -1;
  current_ = next(static_cast<int>(points.size()), isRandom);
  agent.setDestination(points[current_]->transform().position());
}

// In order, cycling; at random, any point but the last.
int ChaserPatrol::next(int count, bool isRandom) const {
  // With four points, random picks 0, 1 or 2, perhaps the current one again; in order, 3 wraps to
  // 0.
  if (isRandom) return count > 1 ? orca::Random::range(0, count - 1) : 0;
  return (current_ + 1) % count;
}

void ChaserPatrol::chase(orca::NavMeshAgent& agent, orca::Transform& self, orca::vec3 target) {
  agent.isStopped = false;
  agent.setDestination(target);
  face(self, target);
}

void ChaserPatrol::face(orca::Transform& self, orca::vec3 target) {
  orca::vec3 to = target - self.position();
  to.y = 0;
  // A target straight above or below leaves no ground direction, and normalizing a zero vector
  // would give NaN.
  if (glm::dot(to, to) > 1e-6f) self.setForward(glm::normalize(to));
}

}  // namespace game
