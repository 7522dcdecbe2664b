// A health pickup: the player's touch adds 100 health below 400 and fills to 500 above 300,
// leaves 500 or more as it is, and uses the pickup up either way.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class increasehealth : public orca::Component {
 public:
  static constexpr float kHeal = 100.0f;
  static constexpr float kFillFrom = 400.0f;  // a result above this fills to kFull
  static constexpr float kFull = 500.0f;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

  // The health a pickup leaves from `health`.
  static float healed(float health);

 private:
  orca::Ref<orca::GameObject> player;
};

void describe_increasehealth();

}  // namespace game
