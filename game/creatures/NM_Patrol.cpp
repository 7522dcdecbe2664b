#include "game/creatures/NM_Patrol.hpp"

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"
#include "game/creatures/NM_MoveToDes.hpp"

namespace game {

void NM_Patrol::start() {
  agent = gameObject().getComponent<orca::NavMeshAgent>();
  anim = gameObject().getComponent<orca::Animator>();
}

void NM_Patrol::update() {
  // `go` first: while a step is pending the agent's distance is not needed.
  if (!go && !agent->pathPending() && agent->remainingDistance() < kArrived) {
    go = true;
    startSequence(GotoNextPoint());
  }
  feedWalk(*anim, *agent);
}

orca::Co NM_Patrol::GotoNextPoint() {
  co_await orca::waitSeconds(kWait);
  const int count = static_cast<int>(points.size());
  if (count == 0) throw orca::MissingReference(&points);
  // Drawn from all but the last point (a single point is drawn always).
  const int next = isRandom ? orca::Random::range(0, count - 1) : destPoint;
  agent->setDestination(points[static_cast<size_t>(next)]->transform().position());
  if (MoveToStart) destPoint = (destPoint + 1) % count;
  go = false;
}

void describe_NM_Patrol() {
  using P = NM_Patrol;
  orca::describe<P>("NM_Patrol")
      .field<&P::points>("points")
      .field<&P::MoveToStart>("MoveToStart")
      .field<&P::isRandom>("isRandom")
      .op("GotoNextPoint", &P::GotoNextPoint);
}

}  // namespace game
