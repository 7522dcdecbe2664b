// A walker on the navigation mesh that goes from point to point: near its destination it waits
// 4 seconds and heads for the next of `points` (in order when `MoveToStart` is set, else back
// to the same one), or for a random one of all but the last when `isRandom` is set.
#pragma once
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace game {

class NM_Patrol : public orca::Component {
 public:
  static constexpr float kArrived = 0.5f;
  static constexpr float kWait = 4.0f;

  std::vector<orca::Ref<orca::GameObject>> points;
  bool MoveToStart = false;
  bool isRandom = false;

  void start() override;
  void update() override;

  // Timed sequences.
  orca::Co GotoNextPoint();

 private:
  int destPoint = 0;
  orca::Ref<orca::NavMeshAgent> agent;
  orca::Ref<orca::Animator> anim;
  bool go = false;
};

void describe_NM_Patrol();

}  // namespace game
