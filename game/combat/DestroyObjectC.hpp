// Removes its object `duration` seconds after it starts (effects, remains).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class DestroyObjectC : public orca::Component {
 public:
  float duration = 1.5f;

  void start() override;
};

void describe_DestroyObjectC();

}  // namespace game
