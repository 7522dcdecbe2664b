/*
 * Takes the agent from its own object at start, sets its speed and sends it off; SetDestination is
 * also described as an operation.
 */
#include "game/creatures/navmesh.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void navmesh::start() {
  _navMeshAgent = gameObject().getComponent<orca::NavMeshAgent>();
  if (!_navMeshAgent) {
    orca::log("null");
    return;
  }
  _navMeshAgent->speed = speed;
  SetDestination();
}

void navmesh::SetDestination() {
  // Without a desti the agent gets no new destination.
  if (desti) _navMeshAgent->setDestination(desti->transform().position());
}

void describe_navmesh() {
  orca::describe<navmesh>("navmesh").field<&navmesh::desti>("desti").op("SetDestination", &navmesh::SetDestination);
}

}  // namespace game
