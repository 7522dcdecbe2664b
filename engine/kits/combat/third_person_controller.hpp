// The player's character on foot or afloat: "Horizontal" and "Vertical" steer it relative to the
// main camera; it turns at `stationaryTurnSpeed` when standing and up to `movingTurnSpeed` when
// going forward, and feeds "Forward" and "Turn" to its animator. Still while the fight is not on.
#pragma once
#include "engine/core/component.hpp"

namespace orca {

class ThirdPersonController : public Component {
 public:
  float moveSpeed = 6.0f;
  float movingTurnSpeed = 360.0f;
  float stationaryTurnSpeed = 180.0f;

  void update() override;

  // Steers by a wish in world space (x, z; length up to 1) for one frame of `dt` seconds.
  void Move(vec3 wish, float dt);
};

void describe_ThirdPersonController();

}  // namespace orca
