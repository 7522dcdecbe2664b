// Swings its object back and forth along its own axes, reversing every `duration` seconds.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class UpDownObjectC : public orca::Component {
 public:
  float moveX = 0.0f;
  float moveY = 5.0f;
  float moveZ = 0.0f;
  float duration = 1.0f;

  void update() override;

 private:
  float wait = 0.0f;
};

void describe_UpDownObjectC();

}  // namespace game
