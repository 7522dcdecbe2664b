// A wanderer between placements: it heads for a randomly picked spot at `speed` units a second
// and, on arriving, picks another (standing still in that frame).
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class patrol : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> movespots;
  float speed = 0;

  void start() override;
  void update() override;

 private:
  int randomspot = 0;
  void pick();
};

void describe_patrol();

}  // namespace game
