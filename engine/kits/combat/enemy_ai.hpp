// An enemy: finds the nearest fighter of the player's side within `detectRange`, comes within
// its attack mode's approach distance and attacks: the mode's animation, a cast, the mode's
// projectile from its attack point, then the combo and rest delays; the modes take turns.
#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/kits/combat/AiModeSet.hpp"

namespace orca {

class EnemyAI : public Component {
 public:
  std::vector<AiModeSet> attackMode = std::vector<AiModeSet>(1);
  float detectRange = 30.0f;
  float turnSpeed = 240.0f;

  void onEnable() override;
  void update() override;

  bool attacking() const { return attacking_; }

 private:
  Co AttackSequence(AiModeSet mode);
  void launch(const AiModeSet& mode);
  size_t mode_ = 0;
  bool attacking_ = false;
};

void describe_EnemyAI();

}  // namespace orca
