/*
 * Re-sends the agent only when the target is 0.05 units or more from the last accepted
 * destination, or the path has gone.
 */
#include "game/creatures/SampleNavMesh.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void SampleNavMesh::start() { Agent = gameObject().getComponent<orca::NavMeshAgent>(); }

void SampleNavMesh::update() {
  constexpr float kMoved = 0.05f;
  const orca::vec3 at = Target->transform().position();
  if (hasSent_ && glm::distance(at, sent_) < kMoved && Agent->hasPath()) return;
  // A refused destination isn't recorded, so it doesn't count as sent.
  if (Agent->setDestination(at)) {
    sent_ = at;
    hasSent_ = true;
  }
}

void describe_SampleNavMesh() {
  orca::describe<SampleNavMesh>("SampleNavMesh").field<&SampleNavMesh::Target>("Target");
}

}  // namespace game
