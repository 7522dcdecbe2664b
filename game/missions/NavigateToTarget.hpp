// A wanderer on the navigation mesh: once near its destination it heads for a target drawn at
// random from `targets` (all but the last), optionally pausing first.
#pragma once
#include <random>
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class NavigateToTarget : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> targets;
  bool rotationFix = false;
  float pauseAtDestinationDuration = 0;

  void awake() override;
  void start() override;
  void update() override;

  void UpdateDestination();

 private:
  float testInterval = 1;
  float elapsedInterval = 0;
  static std::mt19937 random;
  bool isPaused = false;
  float pauseElapsed = 0;
};

void describe_NavigateToTarget();

}  // namespace game
