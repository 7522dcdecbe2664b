#include "game/creatures/SampleNavMesh.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void SampleNavMesh::start() { Agent = gameObject().getComponent<orca::NavMeshAgent>(); }

void SampleNavMesh::update() { Agent->setDestination(Target->transform().position()); }

void describe_SampleNavMesh() {
  orca::describe<SampleNavMesh>("SampleNavMesh").field<&SampleNavMesh::Target>("Target");
}

}  // namespace game
