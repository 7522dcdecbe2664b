// A follower: every frame its navigation agent heads for where `Target` is now.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace game {

class SampleNavMesh : public orca::Component {
 public:
  orca::Ref<orca::GameObject> Target;

  void start() override;
  void update() override;

 private:
  orca::Ref<orca::NavMeshAgent> Agent;
};

void describe_SampleNavMesh();

}  // namespace game
