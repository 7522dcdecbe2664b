// On a line wave's collider prototype ("Colliders/col"): carries the player along the wave
// while it touches it, `speed` units a second along the wave's own x axis (from its start
// toward its end; a negative speed the other way), once per physics step however many of the
// wave's colliders the player touches at a time.
#pragma once
#include <cstdint>

#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class CurrentPush : public orca::Component {
 public:
  float speed = 3;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerStay(orca::Collider& other) override;

 private:
  void push(orca::Collider& other);
  static inline int64_t lastStep_ = -1;
  static inline const orca::GameObject* lastTarget_ = nullptr;
};

void describe_CurrentPush();

}  // namespace game
