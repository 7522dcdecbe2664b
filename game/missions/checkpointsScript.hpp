// The holder of a ring chain (tagged "Rings"): shows the ring at `index`, one at a time.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class checkpointsScript : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> checkpoints;
  int index = 0;

  void start() override;

  void ActiveCP();
};

void describe_checkpointsScript();

}  // namespace game
