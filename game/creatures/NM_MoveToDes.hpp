// A walker on the navigation mesh sent once to `goal` when it starts; its animator hears the
// agent's velocity as "x" and "y". Switched off, the walker stands where it is (its agent halts
// on its path); switched on again, it walks on.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace game {

class NM_MoveToDes : public orca::Component {
 public:
  orca::Ref<orca::GameObject> goal;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  orca::Ref<orca::NavMeshAgent> agent;
  orca::Ref<orca::Animator> anim;
};

// Feeds an agent's velocity to the walking parameters "x" and "y".
void feedWalk(orca::Animator& anim, const orca::NavMeshAgent& agent);

void describe_NM_MoveToDes();

}  // namespace game
