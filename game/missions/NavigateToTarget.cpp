/*
 * Sends a navigation agent from one randomly drawn target to another. update decides when to try,
 * directly or after a pause, and UpdateDestination ignores the try while the agent still has 1
 * unit or more to go.
 */
#include "game/missions/NavigateToTarget.hpp"

#include "engine/nav/navmesh_agent.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

// One generator shared by all instances.
std::mt19937 NavigateToTarget::random{std::random_device{}()};

void NavigateToTarget::awake() {
  // UpdateDestination indexes targets without checking for an empty list.
  if (targets.empty() || !targets[0]) setEnabled(false);
}

void NavigateToTarget::start() {
  UpdateDestination();
  // Detached so that targets placed under the wanderer do not travel with it.
  for (auto& t : targets)
    if (t) t->transform().setParent(nullptr);
}

void NavigateToTarget::UpdateDestination() {
  // Four targets give picks 0 to 2; a single one gives max(0, -1) = 0, so it is still used.
  const int last = std::max(0, static_cast<int>(targets.size()) - 2);
  const int pick = std::uniform_int_distribution<int>(0, last)(random);
  orca::NavMeshAgent& agent = orca::must(gameObject().getComponent<orca::NavMeshAgent>());
  if (agent.remainingDistance() >= 1.0f) return;
  orca::Transform& target = targets[static_cast<size_t>(pick)]->transform();
  agent.setDestination(target.position());
  if (!rotationFix) return;
  orca::vec3 way = target.position() - transform().position();
  way.y = 0;
  if (glm::dot(way, way) > 1e-10f) transform().setRotation(orca::math::lookRotation(glm::normalize(way)));
  transform().setRotation(orca::math::angleAxis(90.0f, orca::math::kUp) * transform().rotation());
  // Keeps the agent from turning the object away from the rotation just set.
  agent.updateRotation = false;
}

void NavigateToTarget::update() {
  if (elapsedInterval > testInterval) {
    if (pauseAtDestinationDuration != 0)
      isPaused = true;
    else
      UpdateDestination();
    elapsedInterval = 0;
    // Only the first test waits for a full second; from then on any elapsed time is enough.
    testInterval = 0;
  }
  if (isPaused) {
    pauseElapsed += orca::engine().time.deltaTime;
    if (pauseElapsed > pauseAtDestinationDuration) {
      pauseElapsed = 0;
      isPaused = false;
      UpdateDestination();
    }
  } else {
    elapsedInterval += orca::engine().time.deltaTime;
  }
}

void describe_NavigateToTarget() {
  using N = NavigateToTarget;
  orca::describe<N>("NavigateToTarget")
      .field<&N::targets>("targets")
      .field<&N::rotationFix>("rotationFix")
      .field<&N::pauseAtDestinationDuration>("pauseAtDestinationDuration")
      .op("UpdateDestination", &N::UpdateDestination);
}

}  // namespace game
