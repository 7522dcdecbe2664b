// An agent that walks its object over the navigation mesh to a destination, steered among
// the other agents by the navigation system's crowd. Without a destination it has no
// remaining distance (0); while its path is being computed the distance is unknown
// (infinite) and `pathPending` is true.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;             // top speed, metres per second
  float angularSpeed = 120.0f;    // turning towards its motion, degrees per second
  float acceleration = 8.0f;      // metres per second squared
  float stoppingDistance = 0.0f;  // stops this far from the destination
  float radius = 0.5f;            // kept clear of other agents
  float height = 2.0f;
  float baseOffset = 0.0f;        // the object's height above the mesh
  bool updatePosition = true;     // moves its object (else only its own position moves)
  bool updateRotation = true;     // turns its object towards its motion
  bool isStopped = false;         // halts along its path until cleared

  void onEnable() override;
  void onDisable() override;

  // Sends the agent to the nearest point of the mesh to `target`. False (keeping the old
  // destination, with one log line) when the target is not near the mesh or the agent is
  // not on it; an agent enabled before its scene's mesh is built goes once it is placed.
  bool setDestination(vec3 target);
  vec3 destination() const;
  bool pathPending() const;
  bool hasPath() const;
  float remainingDistance() const;
  vec3 velocity() const;
  // Where the agent is on the mesh (with its base offset), whether or not it moves its object.
  vec3 nextPosition() const;
  bool isOnNavMesh() const { return slot_ >= 0; }
  // Places the agent at once at the nearest mesh point to `position` (keeping its destination).
  bool warp(vec3 position);
  void resetPath();
  // The corners of its path from where it is to its destination (empty without one).
  std::vector<vec3> pathCorners() const;

  // Writes a problem with this agent to the log, each distinct one once.
  void problem(const std::string& what) const;

 private:
  friend class NavSystem;
  int slot_ = -1;               // index in the crowd; -1 while not on the mesh
  bool wantsDestination_ = false;
  vec3 requested_{0};           // the destination asked for
  vec3 target_{0};              // its nearest point on the mesh
  vec3 written_{0};             // where the agent last put its object
  float brake_ = -1.0f;         // top speed that stops it at the stopping distance; -1: none
  float pushed_[6] = {-1, -1, -1, -1, -1, -1};  // speed, acceleration, radius, height, stopped, avoidance
  mutable float remaining_ = 0.0f;
  mutable uint64_t remainingStamp_ = ~0ull;
  mutable std::vector<std::string> reported_;
};

}  // namespace orca
