// Experience for a kill: when it starts (on a template copied where an enemy died) it gives the
// player `expGain` experience through the status's experience gain.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GainEXPC : public orca::Component {
 public:
  int expGain = 20;

  void start() override;

 private:
  orca::Ref<orca::GameObject> player;
};

void describe_GainEXPC();

}  // namespace game
