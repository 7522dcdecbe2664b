// A flank that the orca rams: each ram takes `damage` from the health of the status on this
// object or its nearest parent, at most once every `cooldown` seconds.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class RamDamage : public orca::Component {
 public:
  float damage = 20;
  float cooldown = 1;

  void onTriggerEnter(orca::Collider& other) override;

 private:
  double lastRam_ = -1e9;
};

void describe_RamDamage();

}  // namespace game
