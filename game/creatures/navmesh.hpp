// Sends its navigation agent to `desti` at a walking pace of 1 when it starts.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace game {

class navmesh : public orca::Component {
 public:
  orca::Ref<orca::GameObject> desti;

  void start() override;

  void SetDestination();

 private:
  orca::Ref<orca::NavMeshAgent> _navMeshAgent;
  float speed = 1.0f;
};

void describe_navmesh();

}  // namespace game
