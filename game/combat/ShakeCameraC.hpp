// Shakes the main camera's follow camera when it starts (on a hit or an explosion effect).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ShakeCameraC : public orca::Component {
 public:
  float shakeValue = 0.3f;
  float shakeDuration = 0.3f;

  void start() override;
};

void describe_ShakeCameraC();

}  // namespace game
