// The patrol the school's chasers share: walk a navigation agent from point to point, wait four
// seconds at each, in order or at random, and face or chase the player on demand.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace game {

struct ChaserPatrol {
  static constexpr float kArrived = 0.5f;
  static constexpr float kWait = 4.0f;

  // Heads for the first point.
  void begin(orca::NavMeshAgent& agent, const std::vector<orca::Ref<orca::GameObject>>& points, bool isRandom);
  // One frame of patrol: at a point, wait, then head for the next.
  void step(orca::NavMeshAgent& agent, const std::vector<orca::Ref<orca::GameObject>>& points, bool isRandom);
  // Chases `target` this frame: walks towards it and faces it.
  static void chase(orca::NavMeshAgent& agent, orca::Transform& self, orca::vec3 target);
  // Turns `self` to face `target` on the ground plane.
  static void face(orca::Transform& self, orca::vec3 target);

 private:
  int next(int count, bool isRandom) const;
  int current_ = 0;
  float waited_ = -1;  // seconds waited at the current point; -1 while walking
};

}  // namespace game
