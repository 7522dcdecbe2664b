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
  // Where the agent was last sent: asking again for the same point would start its path over
  // (and lose its braking at the stopping distance), so only a move of the target re-sends it.
  orca::vec3 sent_{0};
  bool hasSent_ = false;
};

void describe_SampleNavMesh();

}  // namespace game
