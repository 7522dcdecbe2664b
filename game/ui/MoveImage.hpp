// Glides its UI rectangle's anchored position to `destinationPosition` at `speed` and its size
// to `size` at `scalingSpeed` (canvas units per second of game time) while the flags are set.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class MoveImage : public orca::Component {
 public:
  bool onMoving = false;
  bool onScaling = false;
  orca::vec3 destinationPosition{0};
  orca::vec2 size{100, 100};
  float speed = 5.0f;
  float scalingSpeed = 5.0f;

  void update() override;
};

void describe_MoveImage();

}  // namespace game
